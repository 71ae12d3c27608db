// Effects, music, and the rewarded video that interrupts them.

#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"

namespace zorp {
namespace {

struct SoundFile {
    SoundId id;
    const char* name;
};

constexpr SoundFile kSoundFiles[] = {
    {SoundId::Coin, "coin.wav"},
    {SoundId::FireSmall, "FireSmall.wav"},
    {SoundId::PowerGathering, "retro_power_gathering.wav"},
    {SoundId::Potion, "retro_potion.wav"},
    {SoundId::PowerUp, "retro_powerUp45.wav"},
    {SoundId::PowerShoot, "retro_power_shoot.wav"},
    {SoundId::Explosion, "retro_explosion.wav"},
    {SoundId::Select, "retro_select.wav"},
    {SoundId::Dash, "retro_dash.wav"},
    {SoundId::Shoot, "retro_shoot.wav"},
    {SoundId::LevelUp, "retro_levelup.wav"},
    {SoundId::Negative, "retro_nagative.wav"},
    {SoundId::CountTick, "fa.wav"},
    {SoundId::ExplosionSmall, "retro_explosion_small.wav"},
    {SoundId::Hit, "retro_hit.wav"},
    {SoundId::TownMusic, "zorpvale_town_bgm.wav"},
    {SoundId::FieldMusic, "zorpvale_field_bgm.wav"},
    {SoundId::DungeonMusic, "zorpvale_dungeon_bgm.wav"},
};

} // namespace

// Music and effects share this entry. An id that is not in the table, such as None, returns before
// anything is stopped or remembered. The gain applies to effects only, and the last argument is
// ignored.
void GameManager::playSoundEffect(SoundId id, float gain, float) {
    const auto* file = std::ranges::find(kSoundFiles, id, &SoundFile::id);
    if (file == std::end(kSoundFiles))
        return;

    // Relies on the music ids standing last in SoundId: an effect added after TownMusic would be
    // played as music.
    if (id >= SoundId::TownMusic) {
        // Asking for the music that was last asked for changes nothing, so it does not start again
        // from the beginning.
        if (std::exchange(m_currentMusicId, id) != id) {
            audio().stopMusic();
            audio().playMusic(file->name, true);
        }
    } else if (id == SoundId::PowerGathering) {
        // There is one handle for the charging sound, so the previous one is stopped before its
        // handle is overwritten and lost.
        stopSoundEffect();
        m_chargingEffectId = audio().playEffect(file->name, gain);
    } else {
        audio().playEffect(file->name, gain);
    }
}

// Stops the charging sound whatever the argument is; the handles of other effects are not kept.
void GameManager::stopSoundEffect(int) {
    audio().stopEffect(m_chargingEffectId);
}

void GameManager::setMusicVolumn(float volume) {
    audio().setMusicVolume(volume);
    store().setFloat(key::kMusicVolume, volume);
}

void GameManager::setSoundVolumn(float volume) {
    audio().setEffectsVolume(volume);
    store().setFloat(key::kSoundVolume, volume);
}

float GameManager::getMusicVolumn() const {
    return audio().musicVolume() * 100;
}

float GameManager::getSoundVolumn() const {
    return audio().effectsVolume();
}

void GameManager::showVideo(VideoPurpose purpose) {
    audio().pauseMusic();
    // Set before the host is called, so that the purpose is in place even if the host answers at
    // once.
    m_videoPurpose = purpose;
    HostBridge::showUnityAds();
}

// Counterpart of showVideo. It only leaves a flag for the HUD to act on, and the music resumes
// even when there is no HUD.
void GameManager::showVideoDone() {
    log::info("video done");
    if (m_hudLayer)
        m_hudLayer->m_videoDonePending = true;
    audio().resumeMusic();
}

} // namespace zorp
