/*
 * Opens the game's screens and plays short fights in English and Korean, and fails where a text
 * collides with another text, a frame's edge, a rope or a badge. layers() picks what is on top,
 * and check() sorts the visible nodes under it into texts, marks, frames, covers and coins and
 * compares their screen boxes. inspect() does this once for a screen at rest, while watch() does
 * it after each frame of a moving scene. The two share m_numberBirths and m_frames, which tell
 * check() when a damage number first appeared. start() has to run before hud() or world() is used,
 * except where a test opens a room of its own.
 */
#include "game/arena/Colosseum.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "support/GameTest.h"

namespace zorp {
namespace {

/// Edges that only touch are not an overlap.
constexpr float kTouching = 0.5f;
/// The drawn edge of a frame.
constexpr float kBorder = 12;
/// A coin this close to the end of a text is read with it.
constexpr float kBesideGap = 30;

// One visible node as check() compares it. The box is taken once in screen coordinates, so pieces
// from different parents can be compared directly.
struct Piece {
    const Node* node = nullptr;
    /// What the piece is drawn with: the open screen, the toast, the talk box or the answers.
    const Node* layer = nullptr;
    Rect box;
};

// The area inside a frame's drawn edge. A text in the frame has to fit in here, not just in the
// frame's full box.
Rect inner(const Piece& frame) {
    return frame.box.inset(kBorder, kBorder);
}

// Gives the picture's name for the two node types that carry one and an empty string for others,
// so callers can compare names without knowing the type.
std::string pictureOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node))
        return sprite->picture().name;
    if (const auto* image = dynamic_cast<const ImageView*>(node))
        return image->picture().name;
    return {};
}

/// A damage number is a row of digit sprites, the first one carrying the others.
bool isDigit(const Node* node) {
    const std::string picture = pictureOf(node);
    // Matches names of one digit plus the extension, such as "7.png". The size is tested first, so
    // an empty name never reaches the digit test, and the cast is needed because std::isdigit is
    // undefined for negative char values.
    return picture.size() == 5 && std::isdigit(static_cast<unsigned char>(picture[0])) &&
           picture.ends_with(".png");
}

// True only for the leading digit. The digits hanging from it have a digit as parent and are left
// out, so "128" is counted as one number and not as three.
bool isNumber(const Node* node) {
    return isDigit(node) && !(node->parent() && isDigit(node->parent()));
}

// Reads the leading sprite first and then its digit children in child order: "1.png" carrying
// "2.png" and "8.png" gives "128". The node passed in must itself be a digit.
std::string digitsOf(const Node* number) {
    std::string digits(1, pictureOf(number)[0]);
    for (const Node* digit : number->children()) {
        if (isDigit(digit))
            digits += pictureOf(digit)[0];
    }
    return digits;
}

Rect numberBox(const Node* number) {
    Rect box = number->screenBox();
    for (const Node* digit : number->children()) {
        if (!isDigit(digit))
            continue;
        const Rect next = digit->screenBox();
        // Right and top are worked out before x and y change, because both depend on them. A box
        // from 10 to 18 joined with one from 20 to 28 gets right = 28, keeps x = 10 and becomes 18
        // wide.
        const float right = std::max(box.right(), next.right()), top = std::max(box.top(), next.top());
        box.x = std::min(box.x, next.x);
        box.y = std::min(box.y, next.y);
        box.width = right - box.x;
        box.height = top - box.y;
    }
    return box;
}

std::string describe(const Piece& piece) {
    const auto* label = dynamic_cast<const Label*>(piece.node);
    std::string text = label                  ? label->text()
                       : isNumber(piece.node) ? digitsOf(piece.node)
                                              : pictureOf(piece.node);
    // Line breaks become bars so that a fault stays on one line of the test's output.
    std::ranges::replace(text, '\n', '|');
    return fmt::format("{} \"{}\" at ({}, {}, {} x {})", piece.node->name(), text, piece.box.x, piece.box.y,
                       piece.box.width, piece.box.height);
}

// Starts at the parent, so a node does not count as its own ancestor.
bool isAncestor(const Node* older, const Node* node) {
    for (const Node* up = node->parent(); up; up = up->parent()) {
        if (up == older)
            return true;
    }
    return false;
}

// A node is hidden as soon as it or anything above it is invisible or fully transparent, so the
// whole chain up to the root has to be walked.
bool isSeen(const Node* node) {
    for (const Node* up = node; up; up = up->parent()) {
        if (!up->isVisible() || up->opacity() == 0)
            return false;
    }
    return true;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.inset(kTouching, kTouching).intersects(b.inset(kTouching, kTouching));
}

// Two opposite corners are enough, since the boxes are upright rectangles.
bool within(const Rect& inner, const Rect& outer) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

/// Every screen and dialog, in both languages: no text lies on a frame's edge, a rope, the B badge or
/// another text.
class ClearTextTest : public GameTest, public testing::WithParamInterface<Language> {
protected:
    // Both accessors ask the game anew on each call. Tests that change the scene rely on this to
    // reach the new world and console afterwards.
    static HudLayer& hud() { return *game().getHudLayer(); }
    static HelloWorld& world() { return *game().getWorld(); }

    void start() {
        // Everything is written to the store before startIn opens the room, so that the game comes
        // up with this language, purse and bag.
        store().setInt(key::kLanguage, toInt(GetParam()));
        store().setInt(key::kReviewState, -1);
        store().setInt(key::kCoins, 128450);
        store().setInt(key::kGems, 1250);
        store().setInt(key::heroExp(0), 12);
        store().setString(key::inventory("main"),
                          "0,halberd,1,0,halberd,1,1,potionHP,12,1,wood,23,0,ironHelmet,1,1,stone,50");
        markQuestDone(story::kAlchemist);
        writeRoom("0_1_1", R"(
            .......
            ...@...
            .......
            .......)");
        startIn("0_1_1");
    }

    void closeAll() {
        // A running talk is ended directly, while the screens below are closed one by one with the
        // B button.
        if (world().m_talkBox)
            hud().endEvent();
        // Each press gets 1.2 s to take effect. The limit of eight tries keeps a screen that will
        // not close from hanging the test.
        for (int tries = 0; tries < 8 && !hud().m_popupStack.empty(); ++tries) {
            press(kB);
            wait(1.2);
        }
        wait(3);
    }

    /// What the player sees on top: the open screen, a toast, the talk box and the answers; with no screen
    /// open, the field and the name of the item under the hero as well.
    static std::vector<const Node*> layers() {
        std::vector<const Node*> found;
        const bool inTheField = hud().m_popupStack.empty();
        // Entries may be null or hidden and are sifted at the end. The order matters: check()
        // credits a node to the first layer that reaches it, so the world's talk box has to stand
        // before the world that holds it.
        std::vector<const Node*> candidates = {hud().m_currentPopup, hud().childByTag<Node>(77),
                                               hud().m_talkBox, world().m_talkBox};
        if (inTheField) {
            candidates.push_back(game().getWorld());
            // The console's own texts: the toast and the name of the item under the hero.
            for (const Node* child : hud().children()) {
                // The label with tag 77 is already among the candidates above and would otherwise
                // be listed twice.
                if (dynamic_cast<const Label*>(child) && child->tag() != 77)
                    candidates.push_back(child);
            }
        }
        for (const Node* layer : candidates) {
            if (layer && isSeen(layer))
                found.push_back(layer);
        }
        return found;
    }

    // Puts the language in front, as in "ko-bag", so that the pictures of the two runs keep
    // different names.
    static std::string inLanguage(const std::string& picture) {
        return fmt::format("{}-{}", GetParam() == Language::Korean ? "ko" : "en", picture);
    }

    void inspect(const std::string& screen) {
        // The picture is taken before the comparison, so it shows the very state that is judged.
        shot(inLanguage(screen));
        check(screen);
    }

    /// Watches a moment of play frame by frame, and stops at the first frame with text on text.
    void watch(const std::string& moment, double seconds) {
        constexpr double kPicture = 0.5;
        // Births are keyed by node address, and an address can be used again once its node is
        // gone. Without this reset a new number could inherit a birth from an earlier moment.
        m_numberBirths.clear();
        m_frames = 0;
        for (double time = 0; time < seconds; time += kFrame, ++m_frames) {
            wait(kFrame);
            // Holds for the one frame that crosses the half second, so a moment gets a single
            // ordinary picture.
            if (time < kPicture && time + kFrame >= kPicture)
                shot(inLanguage(moment));
            // Stopping here keeps one lasting overlap from being reported again in each later
            // frame, and the extra picture shows the frame that failed.
            if (check(fmt::format("{} after {:.2f} s", moment, time + kFrame), true) > 0) {
                shot(inLanguage(moment + "-fault"));
                return;
            }
        }
    }

    /// The number of faults found. On its way up or down a toast slides past the console's buttons, so in
    /// motion only text on text counts; where it rests is for the still screens to show.
    int check(const std::string& screen, bool moving = false) {
        // GoogleTest adds a part to the result for each failed expectation and none for a passed
        // one, so the growth of this count is the number of faults found by this call.
        const int faultsBefore =
            testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        std::vector<Piece> texts, marks, frames, covers, coins;
        std::map<const Node*, int> births;
        // The field holds the world's talk box; what is in a layer of its own belongs to that layer.
        std::set<const Node*> looked;
        for (const Node* layer : layers()) {
            for (Node* node : findAll(const_cast<Node*>(layer))) {
                // A node reached through two layers is taken only once, for the earlier layer.
                // Without this it would be compared with itself.
                if (!isSeen(node) || !looked.insert(node).second)
                    continue;
                // What lies outside the console's screen is hidden behind its frame.
                if (layer == game().getWorld() && !overlap(node->screenBox(), gameView()))
                    continue;
                const Piece piece{node, layer, node->screenBox()};
                const auto* label = dynamic_cast<const Label*>(node);
                const std::string picture = pictureOf(node);
                // A label of nothing but spaces and line breaks draws nothing and is not taken as
                // a text.
                if (label && label->text().find_first_not_of(" \n") != std::string::npos)
                    texts.push_back(piece);
                else if (layer == game().getWorld() && isNumber(node)) {
                    texts.push_back({node, layer, numberBox(node)});
                    // A number seen in an earlier frame keeps its first frame, and a new one gets
                    // the current frame. One that appeared in frame 3 is still dated 3 when frame
                    // 10 is checked.
                    births.emplace(node, m_numberBirths.contains(node) ? m_numberBirths[node] : m_frames);
                } else if (picture == "ropeParticle.png" || node->name() == "sptBToClose")
                    marks.push_back(piece);
                else if (node->name().starts_with("sptCoin"))
                    coins.push_back(piece);
                // This is a separate test and not a further branch, so a node sorted above can
                // also count as a frame. Other images directly under the layer become covers.
                if (node->name() == "imgBack" || picture == "talkBoxFrame.png" || node == hud().m_talkBox)
                    frames.push_back(piece);
                else if (dynamic_cast<const ImageView*>(node) && node->parent() == layer)
                    covers.push_back(piece);
            }
        }
        // In the field, the menu and bag buttons are the console's own badges.
        if (hud().m_popupStack.empty()) {
            for (Node* button : hud().m_menuButtons) {
                if (isSeen(button))
                    marks.push_back({button, button, button->screenBox()});
            }
        }
        // The panel and its rope lie under everything else of its screen, such as a banner over the rope.
        std::erase_if(marks, [&](const Piece& mark) {
            return std::ranges::any_of(covers,
                                       [&](const Piece& cover) { return within(mark.box, cover.box); });
        });
        for (const Piece& mark : marks) {
            for (const Piece& frame : frames) {
                if (frame.layer == mark.layer && mark.node->name() == "sptBToClose") {
                    // The badge may lie wholly inside the frame's edge or wholly off the frame.
                    // Straddling the edge is the fault.
                    EXPECT_TRUE(within(mark.box, inner(frame)) || !overlap(mark.box, frame.box))
                        << screen << ": the badge on the edge of " << describe(frame);
                }
            }
        }
        // Every amount of coins is written with the coin in front.
        for (const Piece& coin : coins) {
            for (const Piece& text : texts) {
                // The distance from the end of the text to the start of the coin. With a text
                // ending at 100, a coin at 110 gives 10 and counts as written behind it, while a
                // coin in front of the text gives a negative gap well below the limit.
                const float gap = coin.box.x - text.box.right();
                const bool besideIt =
                    text.box.y < coin.box.centre().y && coin.box.centre().y < text.box.top();
                const std::string& written = dynamic_cast<const Label*>(text.node)->text();
                // Only texts made up entirely of digits are amounts, so a coin beside a word or a
                // sentence is no fault.
                const bool isAmount = written.find_first_not_of("0123456789") == std::string::npos;
                EXPECT_FALSE(text.layer == coin.layer && isAmount && besideIt && gap >= -kTouching &&
                             gap < kBesideGap)
                    << screen << ": the coin after " << describe(text);
            }
        }
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            // Starting after the current text compares each pair once and no text with itself.
            for (auto other = std::next(text); other != texts.end(); ++other) {
                // The hits of a fight on one monster ride up through each other, as they always have.
                if (births.contains(text->node) && births.contains(other->node) &&
                    births[text->node] != births[other->node])
                    continue;
                // A text nested in another belongs to it, so the two may share space.
                if (!isAncestor(text->node, other->node) && !isAncestor(other->node, text->node)) {
                    EXPECT_FALSE(overlap(text->box, other->box))
                        << screen << ": " << describe(*text) << " on " << describe(*other);
                }
            }
            // Motion empties only this list. The comparisons with frames below run in both cases.
            for (const Piece& mark : moving ? std::vector<Piece>{} : marks)
                EXPECT_FALSE(overlap(text->box, mark.box))
                    << screen << ": " << describe(*text) << " on " << describe(mark);
            // A text that lies wholly on a cover is read against that image, so the edge of its
            // own layer's frame underneath does not matter.
            const bool onCover =
                std::ranges::any_of(covers, [&](const Piece& cover) { return within(text->box, cover.box); });
            for (const Piece& frame : frames) {
                // Within one layer a text may stand inside the border or off the frame: with a
                // frame starting at 0 and a border of 12, a text at 5 fails and one at 15 passes.
                // A frame of another layer must not be touched at all, unless it holds the text.
                const bool clear =
                    frame.layer == text->layer
                        ? onCover || within(text->box, inner(frame)) || !overlap(text->box, frame.box)
                        : !overlap(text->box, frame.box) || isAncestor(frame.node, text->node);
                EXPECT_TRUE(clear) << screen << ": " << describe(*text) << " on the edge of "
                                   << describe(frame);
            }
        }
        // Replacing the map only after the comparisons drops numbers that are gone and hands the
        // remaining dates to the next frame.
        m_numberBirths = std::move(births);
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() -
               faultsBefore;
    }

    /// The frame of the watched moment in which each damage number first showed.
    std::map<const Node*, int> m_numberBirths;
    // Set by watch() and read by check() to date a number it has not seen before.
    int m_frames = 0;
};

TEST_P(ClearTextTest, NoTextLiesOnAFrameARopeTheBadgeOrAnotherText) {
    start();
    const auto menu = [this] {
        hud().showMenus();
        wait(0.5);
    };
    // The entries run in this order in one game and leave their state behind. New ones have to fit
    // between what comes before and after them.
    const std::vector<std::pair<std::string, std::function<void()>>> screens = {
        {"menu without a quest", [&] { menu(), press(kA); }},
        {"map", [&] { menu(), hud().showMap(); }},
        {"settings", [&] { menu(), hud().showSetting(); }},
        {"reset", [&] { menu(), hud().onResetClick(); }},
        {"review", [&] { hud().showAskReview(); }},
        {"quest log",
         [&] {
             // The quest stays set for the entries that follow, which is why the menu without a
             // quest comes first.
             store().setInt(key::kCurrentQuest, 1);
             menu(), hud().showQuest();
         }},
        {"daily quests", [&] { menu(), hud().showDailyQuest(); }},
        {"hub", [&] { menu(), hud().showCashShop(); }},
        {"coins", [&] { menu(), hud().showCashShop(), hud().showCoinShop(); }},
        {"potions", [&] { menu(), hud().showCashShop(), hud().showPotionShop(); }},
        {"pets", [&] { menu(), hud().showCashShop(), hud().showPetShop(); }},
        {"insurance", [&] { hud().showPeterInsuranceShop(); }},
        {"bag", [&] { hud().showInventory(); }},
        {"bag actions", [&] { hud().showInventory(), wait(3), press(kA); }},
        {"smith", [&] { hud().showShopLayer("smith"); }},
        {"purchase", [&] { hud().showShopLayer("smith"), wait(3), press(kA); }},
        {"weapon picker", [&] { hud().showAlchyShop(), wait(0.5), press(kA); }},
        {"alchemist",
         [&] {
             hud().showAlchyShop();
             // The wait before each key gives the screen time to answer the one before.
             for (const Key key : {kA, kA, Key::Right, kA, kA})
                 wait(0.5), press(key);
         }},
        {"combining", [&] { press(kA); }},
        {"exchange", [&] { hud().showSAMShop(); }},
        {"exchange choice", [&] { hud().showSAMShop(), wait(0.5), press(kA); }},
        {"clinic", [&] { hud().showDoctorShop(); }},
        {"arena",
         [&] {
             hud().showArena();
             wait(1);
             // The names mix an accent, an emoji, Chinese and Hangul, so the list is measured with
             // more than plain letters.
             hud().m_arenaTopNames = {"Zoë", "Kai😀", "雪花飘飘", "김똠"};
             hud().m_arenaTopScores = {12, 3, 2, 1};
             hud().m_arenaTopWeapons = {0, 1, 0, 1};
             hud().m_arenaTopListReady = true;
         }},
        {"league prizes", [&] { hud().showArena(), wait(1), hud().showArenaInfo(); }},
        {"league result",
         [&] {
             hud().m_leagueResultRank = 2;
             hud().showLeagueResult();
         }},
        {"travel offer", [&] { hud().showQuestDoneAlert(); }},
        {"answers after a skip",
         [&] {
             // The talk is set up by hand, with a speaker 40 below the hero, and the B press a
             // second later skips ahead to the answers.
             world().m_currentNpc = world().addNPC(world().m_player->position() + Vec2{0, -40}, "fairy");
             world().m_eventRunning = true;
             hud().showEvent(1, true);
             wait(1);
             press(kB);
         }},
        {"toast in the field", [&] { hud().toast("village hill started"); }},
        {"menu over a toast", [&] { hud().toast("village hill started"), wait(0.5), menu(); }},
        {"toast after the menu", [&] { menu(), hud().toast("village hill started"), wait(0.5), press(kB); }},
        {"travel", [&] { hud().showQuestDoneAlert(), wait(0.5), press(kA), wait(1.5); }},
        {"death", [&] { wait(6), hud().showDeadPopup(); }},
        {"arena result",
         [&] {
             wait(12);
             // The mode has to be set before the scene is replaced. Once the curtain is over,
             // world() is the arena's world and has a colosseum. This entry stands last because
             // the game stays in the arena.
             game().m_nextGameMode = GameMode::Arena;
             hud().showBIAndReplaceScene();
             wait(kCurtainSeconds);
             world().m_colosseum->showColosseumResult();
         }},
    };
    for (const auto& [name, open] : screens) {
        // "combining" carries on from the alchemist's screen left open by an earlier entry, so
        // closing everything would take away what it presses A on.
        if (name != "combining")
            closeAll();
        open();
        wait(1);
        inspect(name);
    }
}

/// The labels that rise in a fight, the name of the item under the hero and the toasts, while they move.
TEST_P(ClearTextTest, NoTextLiesOnAnotherInPlay) {
    start();
    // Keeps stray hits on the hero from adding numbers that the moment does not ask for.
    world().m_player->m_invulnerable = true;
    const Vec2 home = world().m_player->position();
    // The hero's sword finishes a slime that has a blow's worth of life left, or only wounds it.
    constexpr int kBlow = 10;
    const auto strike = [&](Vec2 offset, int life) {
        const Vec2 spot = world().m_player->position() + offset;
        EnemyBase* slime = world().createUnit(UnitType::Slime, true, spot, 0, "slime", -1);
        // Life is set after creation so that the blow of 10 decides the outcome: a slime with 10
        // dies, one with 20 is only wounded.
        slime->m_hp = life;
        world().attackEnemy(slime, kBlow, true);
    };
    const auto kill = [&](Vec2 offset) { strike(offset, kBlow); };
    const auto woodUnderTheHero = [&] {
        Movable* wood = Movable::createMovable(
            PickupType::FieldItem, 0, 0, world().getItemSpriteName(world().getItemType("wood"), "wood"));
        wood->setName("wood");
        wood->setPosition(home);
        world().m_fieldItems.push_back(world().m_batchNode->addChild(wood));
        wait(0.5);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> moments = {
        {"close kill",
         [&] {
             kill({0, 6});
         }},
        {"kill at arm's length",
         [&] {
             kill({0, 20});
         }},
        {"level up",
         [&] {
             // One point short of the next level, so the kill that follows brings the level up.
             store().setInt(key::heroExp(0), HelloWorld::getMaxExp(HelloWorld::getHeroLevel()) - 1);
             kill({0, 6});
         }},
        {"two kills",
         [&] {
             // Both blows fall before the first watched frame. Numbers that first show in the same
             // frame are not excused by their births and must keep clear of each other.
             kill({-6, 6}), kill({6, 6});
         }},
        {"a hit beside a kill",
         [&] {
             kill({0, 6});
             // The second blow falls 0.3 s later, while watch() is already running. The captured
             // lambdas are locals of this test and outlive the action.
             world().runAction(sequence(delay(0.3f), call([&] { strike({8, 10}, 2 * kBlow); })));
         }},
        {"the hero hit at a level up",
         [&] {
             store().setInt(key::heroExp(0), HelloWorld::getMaxExp(HelloWorld::getHeroLevel()) - 1);
             kill({0, 6}), wait(0.4);
             // Protection is lifted for this one hit only, which is set 5 above the hero's m_dp.
             world().m_player->m_invulnerable = false;
             world().hitPlayer(world().m_player->m_dp + 5);
             world().m_player->m_invulnerable = true;
         }},
        {"bag full over a pick-up", [&] { woodUnderTheHero(), hud().toast("not enough inventory slot"); }},
        {"daily quest over a pick-up", [&] { woodUnderTheHero(), hud().toast("daily quest complete"); }},
        {"pick-up under a toast",
         [&] { hud().toast("daily quest complete"), wait(0.5), woodUnderTheHero(); }},
        {"arena kill",
         [&] {
             game().m_nextGameMode = GameMode::Arena;
             hud().showBIAndReplaceScene();
             wait(kCurtainSeconds);
             // The change of scene brought a new world with its own hero, so the protection has to
             // be given again.
             world().m_player->m_invulnerable = true;
             wait(4);
             kill({0, 6});
         }},
    };
    for (const auto& [name, begin] : moments) {
        closeAll();
        // Clears what the previous moment left waiting or lying in the field, so that it cannot
        // show up in this one.
        world().m_respawnQueue.clear();
        world().m_fieldItems.clear();
        begin();
        watch(name, 2.5);
    }
}

TEST_P(ClearTextTest, NoTextLiesOnAnotherAsTheRedDragonDies) {
    constexpr int kDragonCode = 126;
    // This test needs its own room and does not call start(), so it has to set the language
    // itself.
    store().setInt(key::kLanguage, toInt(GetParam()));
    writeRoom("0_1_1", R"(
        ........
        ....x...
        ........
        ........
        ........
        ....@...
        ........)",
              {.unit = {{'x', kDragonCode}}});
    startIn("0_1_1");
    world().m_player->m_invulnerable = true;
    // The last blow of a long fight.
    constexpr int kLastBlow = 40;
    world().m_boss->m_hp = kLastBlow;
    // Adding m_dp to the blow makes up for what the boss takes off, so that its remaining 40
    // points are used up.
    world().attackEnemy(world().m_boss, kLastBlow + world().m_boss->m_dp, true);
    wait(0.3);
    // Asserted and not just expected, because calling back() on an empty list is undefined.
    ASSERT_FALSE(world().m_pickups.empty());
    // The hero runs to the dragon's coin.
    const Vec2 coin = world().m_pickups.back()->position();
    world().m_player->setPosition(coin);
    // Both positions are set so that the hero stays on the coin and is not left with an old
    // target.
    world().m_player->m_desiredPosition = coin;
    watch("red dragon", 2.5);
}

INSTANTIATE_TEST_SUITE_P(In, ClearTextTest, testing::Values(Language::English, Language::Korean),
                         [](const auto& test) {
                             // Ends each test's name with the language, so a failure tells which
                             // run it came from.
                             return test.param == Language::Korean ? "Korean" : "English";
                         });

} // namespace
} // namespace zorp
