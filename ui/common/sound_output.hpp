#pragma once
// The program's sound output for TSynalizator (core/events/alarm_sound.hpp): Qt Multimedia's QSoundEffect on
// the default audio output, looping, with the built-in sounds from the resources (":/sounds/<name>.wav").
// Without Qt Multimedia, or without an output device, the output says so and plays nothing.
#include <memory>

#include "core/events/alarm_sound.hpp"

namespace vorta::ui {

/// The output the program plays its sounds on.
std::unique_ptr<SoundOutput> makeProgramSoundOutput();

} // namespace vorta::ui
