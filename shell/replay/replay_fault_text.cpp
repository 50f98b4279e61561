/*
 * Words the reason a playback stopped, with the tick written into the phrases that point to a
 * moment in the game. The tick is ignored when there is no fault and when the replay is too long.
 */
#include "shell/replay/replay_fault_text.h"

std::string faultText(ReplayFault fault, std::uint64_t tick) {
    const std::string at = std::to_string(tick);
    switch (fault) {
        case ReplayFault::none:
            return "";
        case ReplayFault::eventPastEnd:
            return "an event past the game's end, which came at tick " + at;
        case ReplayFault::eventOutOfOrder:
            return "an event out of order at tick " + at;
        case ReplayFault::valueUnknown:
            return "a value the game does not know, at tick " + at;
        case ReplayFault::tooLong:
            return "longer than the longest game a replay holds";
        case ReplayFault::gameLeft:
            return "an input left the game at tick " + at;
        case ReplayFault::boardDiffers:
            return "the board differs at the lock of tick " + at;
        case ReplayFault::lockElsewhere:
            return "the pieces lock at other ticks than the replay's, first at tick " + at;
    }
    // A value that matches no case above ends here, so the caller still gets a phrase.
    return "the game could not play it back";
}
