#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/registry/ComponentRegistry.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// A stage's music and one of its clicks played through the real software mixer, with the volume
// sliders of the stage's own settings panel moved as a player moves them.
class MixerLevels : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        h.LoadScene("Stage101");
        GameObject::Find("Canvas Group")->transform()->Find("Setting Canvas")->gameObject()->SetActive(true);
        h.Step(2);
        music = Source("Background Music ASRC");
        click = Source("UI Open ASRC");
    }
    static AudioSource* Source(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<AudioSource>() : nullptr;
    }
    static void Move(const char* slider, float value) {
        GameObject::Find(slider)->GetComponent<engine::Slider>()->SetValue(value);
    }

    static constexpr double SILENT = -std::numeric_limits<double>::infinity();

    // The RMS level in dB of full scale (SILENT for nothing at all) of what `source` alone plays from its
    // start, over its clip's length and at most two seconds: every other source is muted meanwhile.
    static double Level(AudioSource& source) {
        engine::World::Get().ForEachObject([&](const GameObject& go) {
            for (AudioSource* s : go.GetComponents<AudioSource>()) s->mute = s != &source;
            return true;
        });
        source.Stop();
        source.Play();
        engine::SoftwareMixer& mixer = engine::SoftwareMixer::Get();
        mixer.Update();
        const auto frames = static_cast<size_t>(std::min(source.clip->length(), 2.0f) * mixer.outputRate());
        std::vector<float> out(frames * 2);
        mixer.Mix(out.data(), frames);
        double sum = 0.0;
        for (float sample : out) sum += static_cast<double>(sample) * sample;
        return sum > 0.0 ? 10.0 * std::log10(sum / static_cast<double>(out.size())) : SILENT;
    }

    EngineHarness h{SourceDir() / "content", 0.05};
    AudioSource* music = nullptr;
    AudioSource* click = nullptr;
};

TEST_F(MixerLevels, EachSliderSetsOnlyItsOwnSoundsToThePartsDecibelsAndSilencesThemAtZero) {
    ASSERT_TRUE(music && music->clip && click && click->clip);
    const double fullMusic = Level(*music), fullClick = Level(*click);
    EXPECT_GT(fullMusic, -30.0) << "the music is heard at full volume";
    EXPECT_GT(fullClick, -30.0) << "the click is heard at full volume";
    // Slider value to gain above 0: 10 ln(v x 255/256 + 1/256) dB.
    const struct {
        const char* slider;
        float value;
        double musicDb, clickDb;  // relative to full volume
    } cases[] = {
        {"BGM Slider", 0.0f, SILENT, 0.0},
        {"BGM Slider", 0.5f, -6.89, 0.0},
        {"BGM Slider", 1.0f, 0.0, 0.0},
        {"Sound Effect Slider", 0.0f, 0.0, SILENT},
        {"Sound Effect Slider", 0.5f, 0.0, -6.89},
        {"Sound Effect Slider", 1.0f, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        Move("BGM Slider", 1.0f);
        Move("Sound Effect Slider", 1.0f);
        Move(c.slider, c.value);
        const double musicDb = Level(*music), clickDb = Level(*click);
        std::printf("%-20s %.1f: music %7.2f dBFS (%+.2f dB), click %7.2f dBFS (%+.2f dB)\n", c.slider,
                    c.value, musicDb, musicDb - fullMusic, clickDb, clickDb - fullClick);
        for (const auto& [measured, full, expected, what] :
             {std::tuple{musicDb, fullMusic, c.musicDb, "music"},
              std::tuple{clickDb, fullClick, c.clickDb, "click"}}) {
            if (expected == SILENT)
                EXPECT_EQ(measured, SILENT) << what << ", " << c.slider << " at " << c.value;
            else
                EXPECT_NEAR(measured - full, expected, 0.05) << what << ", " << c.slider << " at " << c.value;
        }
    }
}

}  // namespace
}  // namespace game
