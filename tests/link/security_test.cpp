/*
 * Checks the sealing of messages, the opening of replies and the loading of the key. An envelope
 * is Base64 over a 16-byte vector followed by the AES blocks. Samples made by another tool show
 * that the format is the standard one and not merely one that the code can read back itself. The
 * key is shared state inside Security, so the fixture sets it anew before each cipher test.
 */
#include "link/security.h"

#include "link/base64.h"
#include "link/key_file.h"
#include "support/temporary_folder.h"
#include "support/test_key.h"

#include <gmock/gmock.h>

namespace varnox {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

// Made by `openssl enc -aes-256-cbc`, with the bytes of the key text as key and the bytes 0 to 15 as vector.
const std::string OUTSIDE_TEXT = "DeviceID=Zoë&Version=0.70&Uncommited=0|0|0";
const std::string OUTSIDE_ENVELOPE =
    "AAECAwQFBgcICQoLDA0OD8lH9btNmKuyaedgd1i/1MzbFSv8rnuynF/soPU78hTJgoMDp8dfaRzePPtM4ljWdQ==";
const std::string OUTSIDE_EMPTY_ENVELOPE = "AAECAwQFBgcICQoLDA0OD/tXURvvCsMZ0bwTO/pr5IY=";

struct Cipher : testing::Test {
    Cipher() { Security::SetKey(test::TEST_KEY); }
};

TEST_F(Cipher, OpensWhatTheOpensslCommandSealed) {
    EXPECT_EQ(Security::DecryptString(OUTSIDE_ENVELOPE), OUTSIDE_TEXT);
    // Blanks and line breaks around and within the Base64 text are ignored.
    EXPECT_EQ(Security::DecryptString(" " + std::string(OUTSIDE_ENVELOPE).insert(30, "\r\n\t") + "\n"),
              OUTSIDE_TEXT);
    EXPECT_EQ(Security::DecryptString(OUTSIDE_EMPTY_ENVELOPE), "");
}

TEST_F(Cipher, SealsEachMessageUnderAVectorOfItsOwn) {
    // Padding always adds 1 to 16 bytes, so 15 bytes fill one block but 16 need two. With the
    // vector that makes 32 and 48 bytes, or 44 and 64 characters of Base64.
    for (const auto& [bytes, characters] : {std::pair{1, 44}, {15, 44}, {16, 64}, {32, 88}}) {
        const std::string text(bytes, ' ');
        const std::string envelope = Security::EncryptString(text);
        EXPECT_EQ(std::ssize(envelope), characters);
        EXPECT_EQ(Security::DecryptString(envelope), text);
        EXPECT_NE(Security::EncryptString(text), envelope);
    }
    EXPECT_EQ(Security::EncryptString(""), "");
}

TEST_F(Cipher, DoesNotOpenADamagedEnvelope) {
    // The whole envelope has 64 bytes. Cut to 15 it lacks part of the vector, at 16 it has no
    // block, at 36 a block is broken off, and at 48 the last block with the padding is gone.
    const std::string bytes = DecodeBase64(OUTSIDE_ENVELOPE).value();
    const std::string cases[] = {
        "",
        " \r\n",
        "\xEF\xBB\xBF" + OUTSIDE_ENVELOPE,
        OUTSIDE_ENVELOPE.substr(0, OUTSIDE_ENVELOPE.size() - 1),
        OUTSIDE_ENVELOPE + "====",
        "=" + OUTSIDE_ENVELOPE.substr(1),
        EncodeBase64(bytes.substr(0, 15)),
        EncodeBase64(bytes.substr(0, 16)),
        EncodeBase64(bytes.substr(0, 36)),
        EncodeBase64(bytes.substr(0, 48)),
    };
    for (const std::string& envelope : cases)
        EXPECT_EQ(Security::DecryptString(envelope), std::nullopt) << envelope;

    Security::SetKey("FFEEDDCCBBAA99887766554433221100");
    EXPECT_EQ(Security::DecryptString(OUTSIDE_ENVELOPE), std::nullopt);
}

TEST_F(Cipher, HonoursAByteOrderMarkAndReplacesWhatIsMalformed) {
    // The suffix s keeps the zero bytes, at which a plain literal would end. The cases are UTF-8,
    // UTF-16 and UTF-32, the latter two in both byte orders. The little-endian UTF-32 mark begins
    // with the UTF-16 one, so the longer has to be tried first. A lone surrogate, a cut-off
    // character and a value above U+10FFFF each become one U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBFOK,", "OK,"},
        {"\xFF\xFEO\0\x3C\xD8\x88\xDF"s, "O\U0001F388"},
        {"\xFE\xFF\0O\xD8\x3C\0K\0"s, "O\uFFFDK\uFFFD"},
        {"\xFF\xFE\0\0\x88\xF3\x01\0"s, "\U0001F388"},
        {"\0\0\xFE\xFF\0\0\0O\0\x11\0\0"s, "O\uFFFD"},
        {"O\xFFK\xE2\x82", "O\uFFFDK\uFFFD"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Security::DecryptString(Security::EncryptString(bytes)), text);
}

TEST_F(Cipher, AcceptsOnlyAFinishedSuccessfulReplyWithoutTheErrorMarker) {
    const auto open = [](TransferState state, int status, std::string_view text) {
        return Security::OpenReply({.State = state}, HttpResponse{status, Security::EncryptString(text)});
    };
    EXPECT_EQ(open(TransferState::Finished, 200, "OK,"), "OK,");
    // The marker counts only in upper case, and a status of 304 still passes as success.
    EXPECT_EQ(open(TransferState::Finished, 304, "~error~"), "~error~");

    EXPECT_EQ(open(TransferState::TimedOut, 200, "OK,"), std::nullopt);
    EXPECT_EQ(open(TransferState::Finished, 404, "OK,"), std::nullopt);
    EXPECT_EQ(open(TransferState::Finished, 204, ""), std::nullopt);
    EXPECT_EQ(open(TransferState::Finished, 200, "OK,~ERROR~,"), std::nullopt);
    EXPECT_EQ(Security::OpenReply({.State = TransferState::Finished}, std::nullopt), std::nullopt);
}

TEST(KeyFile, HoldsThirtyTwoUpperCaseDigitsAndIsNeverQuoted) {
    const test::TemporaryFolder folder;
    const auto file = folder.Path / "message.key";
    const auto load = [&] { LoadKeyFile(file); };
    EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(HasSubstr("No such file")));
    EXPECT_THROW(LoadKeyFile(folder.Path), std::runtime_error);

    for (const char* text :
         {"", "00112233", "00112233445566778899aabbccddeeff", "00112233445566778899AABBCCDDEEFF0"}) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before it is loaded.
        std::ofstream(file) << text;
        // The error has to name the file but not show its digits, not even those of a key that is
        // refused.
        EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(
                              AllOf(HasSubstr(file), Not(HasSubstr("00112233")))));
    }

    std::ofstream(file) << test::TEST_KEY << "\r\n";
    load();
    EXPECT_EQ(Security::DecryptString(OUTSIDE_ENVELOPE), OUTSIDE_TEXT);
}

} // namespace
} // namespace varnox
