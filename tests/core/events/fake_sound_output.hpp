#pragma once
// A sound output that records what it was asked to play: starts, stops, what plays now. It can lack a
// device and refuse files or built-in sounds.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/events/alarm_sound.hpp"

namespace vorta::test {

class FakeSoundOutput final : public SoundOutput {
public:
    bool device = true;
    bool filesPlay = true;
    std::vector<std::string> resources = {kAlarmSoundResource, kGongSoundResource};

    int starts = 0;
    int stops = 0;
    std::string playing; ///< "file:<path>", "resource:<name>" or "" when silent

    bool deviceAvailable() const override { return device; }
    bool playFile(const std::filesystem::path& path) override {
        if (!device || !filesPlay)
            return false;
        ++starts;
        playing = "file:" + path.string();
        return true;
    }
    bool playResource(const std::string& name) override {
        if (!device || std::find(resources.begin(), resources.end(), name) == resources.end())
            return false;
        ++starts;
        playing = "resource:" + name;
        return true;
    }
    void stop() override {
        ++stops;
        playing.clear();
    }
};

} // namespace vorta::test
