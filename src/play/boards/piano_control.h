#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundations/ui/zl_ui_view.h"
#include "play/room/play_in_site_mini_game_base.h"

namespace nursery::Nuvo {

/// A note: its key, and the picture that asks for it.
struct DataPiano {
    int id = 0;
    Sprite iconTone;
};

/// The piano: a bubble asks for one key after another, until the board is closed.
class PianoControl : public PlayInSiteMiniGameBase {
public:
    LayerMask layerItem = 0;
    std::vector<DataPiano> dataTone;
    /// The place in `dataTone` of the next note to ask for.
    int currentTone = 0;
    /// The key that is asked for now.
    int idTone = 0;
    Ref<Image> imgTone;
    Ref<ZLUIView> questTone;
    /// Points at the song key.
    Ref<Node> hand;
    Ref<ParticleSystem> effectCorrect, effSing, effSong;
    /// The keys rest until the next note has been asked for.
    bool isSpawnTone = false;
    /// The hand has never been shown.
    bool isTut = false;

    void StartGame() override;
    void OffTutorial() override { hand->setActive(false); }
    void SpawnTone();
    void OnSpawnTone();

    void onStart() override;
    void onUpdate() override;
    void onDisable() override { cancelInvoke(); }

private:
    void TouchPiano();
    void playSong();
    void playAskedNote(Vec2 finger);
    Routine IWaitEndTone();
};

} // namespace nursery::Nuvo
