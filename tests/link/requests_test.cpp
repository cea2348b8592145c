/*
 * Checks the exact text of each request and the way it travels. ExpectSentAs sends a request
 * through a fake HTTP service, takes the sealed message out of the address, opens it again and
 * compares it with the expected text. It then reads that text back as a request, so writer and
 * reader are held to one form.
 */
#include "link/requests.h"

#include "link/app_instance.h"
#include "link/exchange.h"
#include "link/security.h"
#include "support/fake_services.h"
#include "support/test_key.h"

#include <gmock/gmock.h>

namespace varnox {
namespace {

template <class Request>
void ExpectSentAs(const Request& request, const std::string& path, const std::string& message) {
    // Key and address are set before sending, because the request is sealed with the one and
    // addressed with the other.
    Security::SetKey(test::TEST_KEY);
    AppInstance::Setup("https://games.example");
    test::FakeHttp http;
    SendRequest(request, {});

    const std::string start = "https://games.example" + path + "?Msg=";
    const std::string& url = http.Pending.at(0).Url;
    ASSERT_THAT(url, testing::StartsWith(start));
    const std::string value = url.substr(start.size());
    // The +, / and = of Base64 must be escaped, here with lower-case digits.
    EXPECT_THAT(value, testing::MatchesRegex("([A-Za-z0-9]|%2b|%2f|%3d)+"));
    EXPECT_EQ(Security::DecryptString(UrlDecode(value).value()), message);
    EXPECT_EQ(Request::Read(message).value().Write(), message);
}

TEST(Requests, GoOutSealedInTheirFixedForms) {
    ExpectSentAs(GetUserRequest{"abc", "2|0|1"}, "/GetUser", "DeviceID=abc&Version=0.70&Uncommited=2|0|1");
    ExpectSentAs(CreateAccountRequest{"Zoë", " p w", ""}, "/CreateAccount",
                 "Name=Zoë&Password= p w&DeviceID=");
    ExpectSentAs(RecoverAccountRequest{"Ada", "pw"}, "/RecoverAccount", "Name=Ada&Password=pw");
    ExpectSentAs(GetLevelRequest{"abc", BOARD_OF_THE_DAY, "0|0|0"}, "/GetLevel",
                 "DeviceID=abc&LevelID=-1&Uncommited=0|0|0");
    ExpectSentAs(
        UpdateScoreRequest{
            .DeviceID = "abc", .LevelID = 7, .Score = 180, .UsedSavedTimer = true, .StarScore = 250},
        "/UpdateScore", "DeviceID=abc&LevelID=7&Score=180&Data=1|0|0|0&StarScore=250");
    // Data holds the three flags for saved power-ups, then the server's star score, which is
    // separate from the StarScore field.
    ExpectSentAs(UpdateScoreRequest{.UsedSavedScramble = true, .ServerStarScore = 250}, "/UpdateScore",
                 "DeviceID=&LevelID=0&Score=0&Data=0|0|1|250&StarScore=0");
}

TEST(Requests, ThatFailAreLoggedByTheirStateAlone) {
    const test::CapturedLog log;
    // The address carries the message, so it must stay out of the log.
    LogFailedRequest({"https://games.example/GetUser?Msg=secret", TransferState::ConnectionTimedOut});
    EXPECT_THAT(log.Lines, testing::ElementsAre("Request State: ConnectionTimedOut"));
}

} // namespace
} // namespace varnox
