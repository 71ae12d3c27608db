/*
 * Builds a whole bolt in one go. A beam is measured to the first wall and broken into jittered
 * joints, and those joints then decide both the hits and the drawing. The stretches, caps, flashes
 * and sparks remove themselves after a short show, while the joints and the units hit stay on the
 * bolt to be read.
 */
#include "game/actors/dormant/Lightning.h"

#include "game/actors/dormant/Beam.h"
#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr Color kFlashBlue{50, 86, 250};
constexpr int kJointsPerFlash = 4;
constexpr int kSparkCount = 8;

// The first and last joints lie on the beam itself and only those between are shifted sideways, so
// there are at least two. With a length of 20 and strides of 7 and 8, the joints fall at 0, 7, 15
// and 20.
std::vector<Vec2> zigzagAlong(const Beam& beam, float length) {
    const auto stride = [] { return static_cast<float>(randomBetween(5, 9)); };
    const Vec2 ahead = headingOf(-beam.angle);
    const Vec2 sideways{-ahead.y, ahead.x};
    std::vector<Vec2> joints{beam.origin};
    for (float along = stride(); along < length; along += stride())
        joints.push_back(beam.at(along) + sideways * static_cast<float>(randomBetween(-5, 4)));
    joints.push_back(beam.at(length));
    return joints;
}

template <class Piece>
Piece* addPiece(Node* parent, std::string_view picture, Vec2 anchor, Vec2 position, float rotation) {
    auto* piece = parent->add<Piece>(picture);
    piece->setFilter(Filter::Smooth);
    piece->setAnchor(anchor);
    piece->setPosition(position);
    piece->setRotation(rotation);
    // A piece lasts 0.61 seconds, nearly all of it fading.
    piece->runAction(sequence(delay(0.01f), fadeOut(0.6f).easeOut(2), removeSelf()));
    return piece;
}

} // namespace

Lightning* Lightning::create(std::string_view segmentPicture, std::string_view capPicture, Vec2 origin,
                             float angle, const RefList<Movable>& targets, const std::vector<Rect>& walls) {
    auto* bolt = make<Lightning>();
    const Beam beam{origin, angle};
    // The stop test is false at every point, so a target does not shorten the bolt.
    bolt->m_joints = zigzagAlong(beam, beam.reach(walls, [](Vec2) { return false; }));
    const std::vector<Vec2>& joints = bolt->m_joints;

    for (Movable* target : targets) {
        // A hit takes a joint inside the box; a stretch that merely crosses it does not count. A
        // target listed twice is noted once.
        const auto strikes = [box = target->boundingBox()](Vec2 joint) { return box.contains(joint); };
        if (std::ranges::any_of(joints, strikes) && !contains(bolt->m_hitUnits, target))
            bolt->m_hitUnits.emplace_back(target);
    }
    for (std::size_t index = 1; index < joints.size(); ++index) {
        LightningLine::createLine(segmentPicture, capPicture, joints[index - 1], joints[index], bolt);
        // With ten joints, 0 to 9, this lights 4 and 8; the two ends get their flashes after the
        // loop.
        if (index % kJointsPerFlash == 0)
            bolt->addFlash(joints[index]);
    }
    bolt->addSparks(joints.back());
    bolt->addFlash(joints.front());
    bolt->addFlash(joints.back());
    return bolt;
}

void Lightning::addFlash(Vec2 point) {
    Sprite* flash = addChild(HelloWorld::getLight());
    flash->setColor(kFlashBlue);
    flash->setPosition(point);
    flash->runAction(sequence(delay(0.05f), removeSelf()));
}

void Lightning::addSparks(Vec2 point) {
    for (int i = 0; i < kSparkCount; ++i) {
        auto* spark = add<Sprite>("smallLight.png");
        spark->setBlend(Blend::Additive);
        spark->setScale(2);
        spark->setPosition(point);
        const Vec2 flight{randomBetween(-15, 14), randomBetween(-5, 4)};
        // Fade and flight both take half a second, so a spark is removed just as it has vanished.
        spark->runAction(sequence(together(fadeOut(0.5f), moveBy(0.5f, flight).easeOut(3)), removeSelf()));
    }
}

LightningLine* LightningLine::createLine(std::string_view segmentPicture, std::string_view capPicture,
                                         Vec2 from, Vec2 to, Node* parent) {
    constexpr Vec2 kRightMiddle{1, 0.5f};
    // The minus turns a counter-clockwise heading into a clockwise rotation.
    const float rotation = -GameManager::getAngle(to, from);
    auto* segment = addPiece<Sprite>(parent, segmentPicture, {0, 0.5f}, from, rotation);
    // The picture is anchored at its left end and stretched to the next joint: 8 points with a
    // picture 16 wide is a scale of 0.5.
    segment->setScaleX((to - from).length() / segment->width());
    auto* start = addPiece<LightningLine>(parent, capPicture, kRightMiddle, from, rotation);
    // The half turn makes this cap reach out past the end, as the other reaches back from the
    // start.
    addPiece<Sprite>(parent, capPicture, kRightMiddle, to, rotation + 180);
    return start;
}

} // namespace zorp
