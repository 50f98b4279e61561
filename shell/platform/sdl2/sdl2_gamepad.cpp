/*
 * Turns SDL game controller events into pad control changes appended to the caller's queue. Open
 * controllers are kept in a map by joystick instance id, and the same id goes with every report to
 * the shared `sources`, so input from several pads stays apart. Device events add to and remove
 * from that map; button and axis events pass through the small translators below.
 */
#include "shell/platform/sdl2/sdl2_gamepad.h"

#include <map>

#include "shell/platform/pad_sources.h"

namespace sdl2 {

namespace {

using platform::PadControl;

std::map<SDL_JoystickID, SDL_GameController*> openPads;
platform::PadSources sources;

struct ButtonControl {
    SDL_GameControllerButton button;
    PadControl control;
    platform::PadSource source;
};

// The d-pad carries a different source from the other buttons. Buttons missing from this table,
// such as the shoulder buttons, produce nothing.
constexpr ButtonControl kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::Left, platform::kPadDpad},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::Right, platform::kPadDpad},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::Up, platform::kPadDpad},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::Down, platform::kPadDpad},
    {SDL_CONTROLLER_BUTTON_A, PadControl::Confirm, platform::kPadButton},
    {SDL_CONTROLLER_BUTTON_B, PadControl::Drop, platform::kPadButton},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start, platform::kPadButton},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Back, platform::kPadButton},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::Pause, platform::kPadButton},
};

void takeButton(const SDL_ControllerButtonEvent& button, bool down,
                std::deque<platform::Event>& out) {
    for (const ButtonControl& entry : kButtons) {
        if (entry.button == button.button) {
            sources.set(button.which, entry.control, entry.source, down, out);
        }
    }
}

// SDL reports left and up as negative values, and each pair names that side first. The right stick
// and the triggers are ignored.
void takeAxis(const SDL_ControllerAxisEvent& axis, std::deque<platform::Event>& out) {
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        sources.setStickAxis(axis.which, PadControl::Left, PadControl::Right, axis.value, out);
    } else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        sources.setStickAxis(axis.which, PadControl::Up, PadControl::Down, axis.value, out);
    }
}

bool isOpen(int deviceIndex) {
    return openPads.count(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != 0;
}

// A pad found by openGamepads can also be announced by an SDL added event, so an open one is
// skipped rather than opened twice.
void openPad(int deviceIndex) {
    if (isOpen(deviceIndex)) {
        return;
    }
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        // Keyed by instance id because later events carry that, while device indices shift as pads
        // come and go.
        openPads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    }
}

void closePad(SDL_JoystickID id, std::deque<platform::Event>& out) {
    const auto pad = openPads.find(id);
    if (pad == openPads.end()) {
        return;
    }
    // Comes first so that `sources` can still append to `out` for this pad before its entry goes.
    sources.forget(id, out);
    SDL_GameControllerClose(pad->second);
    openPads.erase(pad);
}

}  // namespace

void openGamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index)) {
            openPad(index);
        }
    }
}

void closeGamepads() {
    // Closing needs a queue, but this one is dropped on return: nothing reaches the game from
    // here.
    std::deque<platform::Event> released;
    while (!openPads.empty()) {
        closePad(openPads.begin()->first, released);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool isGamepadEvent(const SDL_Event& event) {
    // Relies on SDL numbering these event types consecutively; a remapping event passes here but
    // is then ignored.
    return event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERDEVICEREMAPPED;
}

void translateGamepadEvent(const SDL_Event& event, std::deque<platform::Event>& out) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index; for the removal below it is an instance id.
            openPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(event.cdevice.which, out);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            takeButton(event.cbutton, true, out);
            break;
        case SDL_CONTROLLERBUTTONUP:
            takeButton(event.cbutton, false, out);
            break;
        case SDL_CONTROLLERAXISMOTION:
            takeAxis(event.caxis, out);
            break;
        default:
            break;
    }
}

}  // namespace sdl2
