/*
 * Hands one arbitrary input to both the user reader and the record reader, holds them to the same
 * verdict, then writes and rereads the record.
 */
#include "fuzz/fuzz_target.h"
#include "link/account_rules.h"
#include "link/varnox_user.h"

namespace varnox::test {

void Fuzz(std::string_view input) {
    VarnoxUser user;
    const bool isReadable = user.InitVarnoxUserWithString(input);
    const auto record = UserRecord::Read(input);
    // The prefix is asked for separately because the user reader may accept text without it.
    Check(record.has_value() == (isReadable && input.starts_with(UserRecord::PREFIX)), "both readers agree");
    if (!record || !IsAllowedName(user.PlayerName.value()))
        return;

    const auto again = UserRecord::Read(record->Write());
    Check(again && again->Write() == record->Write() && again->User.Results == user.Results,
          "a record with an allowed name can be written and read again");
}

} // namespace varnox::test
