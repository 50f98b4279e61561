// The gamepad's way into the game: pad events and the held directions'
// repeats become key-down and key-up calls of the keyboard handlers.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/platform/platform.h"

// Starts taking pads, at the keyboard's repeat pace; stops again.
void startGamepadInput();
void stopGamepadInput();

// A PadDown or PadUp event, handed on as its key.
void takePadEvent(const platform::Event& event, std::uint64_t now);

// Repeats the keys of the held directions that are due by `now`.
void repeatHeldPadKeys(std::uint64_t now);
// When the next repeat is due, if a direction is held.
std::optional<std::uint64_t> nextPadRepeat();
