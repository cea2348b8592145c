#pragma once

#include "board/drag_follow.h"
#include "board/tile_kind.h"
#include "engine/component.h"

#include <optional>

namespace varnox {

class Board;
class Label;
class ParticleEffect;
class SoundSource;
class Sprite;

/// One letter on the board. Dragging it slides its whole row or column.
class Tile : public Component {
public:
    /// The scale of a tile that has finished growing.
    static constexpr float FULL_SCALE = 0.9f;

    // Set by the template.
    Handle<Label> Text;
    Handle<SoundSource> Audio;
    Handle<ParticleEffect> Particle;

    Handle<varnox::Board> Board;
    /// The cell. It changes first; the object follows, at once or by an animation.
    int X = 0;
    int Y = 0;
    char Letter = ' ';

    // The tile's kind: at most one of the three is set.
    bool IsTimerTile = false;
    bool IsDartCollect = false;
    int BonusPoints = 0;

    /// The factor of its points. It stays 0 unless the tile is matched while the clock runs.
    float PointAdjustment = 0;
    bool IsDartHighlight = false;

    /// Without a letter, both letter and kind are drawn at random.
    void Init(varnox::Board& board, int x, int y, std::optional<char> letter, bool isTimerTile,
              bool isDartCollect);

    int Points() const;
    void JumpTo(int x, int y);
    void EndDrag() { IsBeingDragged = false; }

    void ShowDefaultColor();
    void MakeGrey();
    void MakeRed();
    void MakeDartHighlight();
    void TurnOffDartHighlight();
    /// Leaves nothing to see of the balloon but its sparks.
    void Burst();

private:
    void OnCreate() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

    TileKind Kind() const;
    void LockDirection(Vec2 offset);
    void FollowAlongLine(float target, int place, int length);

    Handle<Sprite> Image;

    bool IsBeingDragged = false;
    DragFollow follow;
    bool IsDragDirectionSet = false;
    bool IsRowDrag = false;
    /// The line that is dragged; the other number is -1.
    int RowNumber = -1;
    int ColNumber = -1;
    /// In cells, to the right or upward.
    int TotalDragDistance = 0;
    /// The line has moved since the press, if only there and back.
    bool JustMoved = false;
};

} // namespace varnox
