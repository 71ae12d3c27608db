/*
 * Checks which files playSound starts, by the list of names that sounds() gathers in the order
 * they were played.
 */
#include "game/core/GameManager.h"
#include "support/GameTest.h"

namespace zorp {
namespace {

using GameSoundTest = GameTest;
using testing::ElementsAre;

TEST_F(GameSoundTest, EveryNumberPlaysItsFileAndNoOtherPlaysAny) {
    launch();
    // The range runs through 23 numbers, while 18 files are expected, so five numbers must stay
    // silent without disturbing the rest. The list also fixes the order of the files by number.
    for (int id = -1; id <= 21; ++id)
        playSound(static_cast<SoundId>(id));
    EXPECT_THAT(sounds(),
                ElementsAre("coin.wav", "FireSmall.wav", "retro_power_gathering.wav", "retro_potion.wav",
                            "retro_powerUp45.wav", "retro_power_shoot.wav", "retro_explosion.wav",
                            "retro_select.wav", "retro_dash.wav", "retro_shoot.wav", "retro_levelup.wav",
                            "retro_nagative.wav", "fa.wav", "retro_explosion_small.wav", "retro_hit.wav",
                            "zorpvale_town_bgm.wav", "zorpvale_field_bgm.wav", "zorpvale_dungeon_bgm.wav"));
}

TEST_F(GameSoundTest, ATrackThatIsPlayingIsNotStartedAgain) {
    launch();
    // The second town call finds its track playing and adds nothing. The last one starts it again,
    // because the field track has taken over in between.
    for (const auto id : {SoundId::TownMusic, SoundId::TownMusic, SoundId::FieldMusic, SoundId::TownMusic})
        playSound(id);
    EXPECT_THAT(sounds(),
                ElementsAre("zorpvale_town_bgm.wav", "zorpvale_field_bgm.wav", "zorpvale_town_bgm.wav"));
}

} // namespace
} // namespace zorp
