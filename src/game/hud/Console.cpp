/*
 * Builds the console around the world, wires its controls, and detaches them when the scene is
 * replaced. init lays out the curtain, frame, stick and buttons, then loads the bag and starts the
 * timers that suit the game mode. Buttons are recorded in m_padButtons and m_menuButtons as they
 * are made, and the methods that hide, slide or detach them walk those lists. letsReplaceScene is
 * the way out: it saves the bag, removes the listeners and hands over to a new scene, once per
 * HudLayer.
 */
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/hud/VirtualJoystickSkin.h"
#include "game/hud/VirtualPadButton.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr Color kBackdrop = Color::grey(185);

// Places in the design area.
constexpr float kMiddle = kDesignSize.width / 2;
constexpr float kGameViewBottom = kDesignSize.height - kGameViewHeight;
constexpr Vec2 kStickPlace{kMiddle - 187, 316};
constexpr Vec2 kAPlace{kMiddle + 86, 259};
constexpr Vec2 kBPlace{kMiddle + 262, 363};
constexpr Vec2 kStartPlace{kMiddle + 279, 578};
constexpr Vec2 kSelectPlace{kMiddle + 119, 578};

constexpr float kMenuButtonSlide = 1300;
// On the curtain that opens a scene.
constexpr Vec2 kLogoPlace{375, 350};
constexpr Vec2 kFairyPlace{200, 530};
constexpr int kStickTag = 4;
/// Of the console's five control points, the stick's.
constexpr std::size_t kStickPoint = 3;

/// Plain backdrop over all of the window but the opening: the world is larger than the console. It reaches
/// far past the window, which may be resized to any shape while the scene runs.
Node* surroundOf(const Rect& opening) {
    constexpr float kReach = 100000;
    const Rect all = Rect::around(opening.centre(), {kReach, kReach});
    // The left and right sheets run the full height, the lower and upper ones the full width. They
    // overlap in the corners, which leaves no gap there.
    const Rect sides[] = {
        {all.left(), all.bottom(), opening.left() - all.left(), all.height},
        {opening.right(), all.bottom(), all.right() - opening.right(), all.height},
        {all.left(), all.bottom(), all.width, opening.bottom() - all.bottom()},
        {all.left(), opening.top(), all.width, all.top() - opening.top()},
    };
    Node* surround = make<Node>();
    surround->setName("surround");
    for (const Rect& side : sides) {
        Node* sheet = surround->add<ColorLayer>(kBackdrop);
        sheet->setPosition(side.origin());
        sheet->setContentSize(side.size());
    }
    return surround;
}

void onLooseTouches(TouchPhase phase, const std::vector<Touch>&) {
    // Indexed by the phase's value, so the names must stay in the order of TouchPhase.
    constexpr std::string_view kPhases[] = {"Began", "Moved", "Ended", "Cancelled"};
    log::info("onTouches{}", kPhases[toInt(phase)]);
    if (phase == TouchPhase::Ended)
        game().getWorld()->showBigMiniMap(false);
}

} // namespace

HudLayer* HudLayer::create() {
    return makeAndInit<HudLayer>();
}

bool HudLayer::init() {
    const GameMode mode = game().m_gameMode;
    // On the title and restart screens the stick, A and B are drawn but disabled; START and SELECT
    // are not given this flag.
    const bool controlsEnabled = mode != GameMode::Title && mode != GameMode::Restart;
    // Must come before addConsoleFrame, which stretches a sprite to this width.
    m_winSize = director().winSize();
    m_keyboardListener = input().listen(
        this, KeyHandlers{[this](Key key) { onKeyPressed(key); }, [this](Key key) { onKeyReleased(key); }});
    addCurtain();
    addConsoleFrame();
    game().clearHeldButtons();
    registerControllerListener();
    addStick(controlsEnabled);
    addPadButtons(controlsEnabled);
    addSystemButtons();
    // Runs after addSystemButtons, because it hides the menu buttons that are collected there.
    if (mode == GameMode::Title)
        addPressStart();
    addInfoLabel();
    addStatusPanel();

    m_inventory = std::make_unique<Inventory>("main");
    m_inventory->loadData();

    schedule(&HudLayer::oneSecUpdate, 1);
    if (HostBridge::IsGPGAvailable())
        leagueClient().getArenaResult(HostBridge::getPlayerID());
    // Ten times a second, play runs the whole mailbox and the arena only its video step. Other
    // modes start neither timer.
    if (mode == GameMode::Play)
        schedule(&HudLayer::update, 0.1f);
    else if (mode == GameMode::Arena)
        schedule(&HudLayer::payForVideo, 0.1f);
    log::info("init done");
    return true;
}

void HudLayer::addCurtain() {
    constexpr float kSide = 750;
    auto* curtain = addChild(make<ImageView>("res/258_gray_rect.png"), hudOrder::kCurtain);
    curtain->setNineSlice(Insets::all(3));
    curtain->setContentSize({kSide, kSide});
    curtain->setAnchor({0.5f, 0});
    curtain->setPosition(designOrigin() + Vec2{kMiddle, kGameViewBottom});

    auto* logo = curtain->add<Sprite>("title_bi.png");
    logo->setPosition(kLogoPlace);
    logo->setScale(2);
    auto* fairy = curtain->add<Sprite>("fairyFace.png");
    fairy->setPosition(kFairyPlace);
    fairy->setScale(4);

    // Holds for half a second, then sinks for another half. With a design origin at y 0 it moves
    // by its whole height, 750, and its drawing order of 9 against the frame's 301 lets it slip
    // behind the console before it is removed.
    curtain->runAction(
        sequence(delay(0.5f), moveBy(0.5f, {0, designOrigin().y - kSide}).easeIn(2), removeSelf()));
}

void HudLayer::addConsoleFrame() {
    auto* frame = addChild(make<Sprite>("gameboy_ui.png"), hudOrder::kFrame);
    frame->setPosition(designArea().centre() + Vec2{0, 2});

    auto* above = addChild(make<Sprite>("pureWhiteRect.png"), hudOrder::kFrame);
    above->setColor(kBackdrop);
    above->setAnchor({0.5f, 0});
    above->setPosition({frame->x(), frame->boundingBox().top()});
    // One factor serves both axes: a picture 10 wide in a window 750 wide is scaled by 75, so it
    // spans the window and its height grows as much.
    above->setScale(m_winSize.width / above->width());

    // The surround reaches under the frame's edge, so that no seam opens at any window size.
    addChild(surroundOf(frame->boundingBox().inset(20, 20)), hudOrder::kSurround);
    director().setMarginColor(kBackdrop);
}

void HudLayer::addStick(bool enabled) {
    auto* pad = make<ImageView>("4direction_pad.png");
    auto* thumb = make<Sprite>("btnA.png");
    thumb->setVisible(false);
    m_joystick = VirtualJoystick::create();
    m_joystick->m_padImage = pad;

    auto* skin = addChild(VirtualJoystickSkin::create(), hudOrder::kControls);
    skin->setBackgroundSprite(pad);
    skin->setThumbSprite(thumb);
    skin->setJoystick(m_joystick);
    skin->setTag(kStickTag);
    skin->setScale(1.3f);
    skin->setPosition(m_joystickPosition[kStickPoint] = designOrigin() + kStickPlace);
    skin->setEnabled(enabled);
    m_joystickBase = skin;
}

void HudLayer::addPadButtons(bool enabled) {
    // Records each button in m_padButtons, the list from which removeListener detaches them. A pad
    // button added by another route would keep its listener.
    const auto mount = [&](VirtualPadButton* button, Vec2 place) {
        addChild(button, hudOrder::kControls)->setPosition(designOrigin() + place);
        button->setEnabled(enabled);
        m_padButtons.emplace_back(button);
        return button;
    };
    m_aButton = mount(VirtualPadButton::create(PadButtonType::A, "btnA.png", "btnADown.png"), kAPlace);
    m_bButton = mount(VirtualPadButton::create(PadButtonType::B, "btnB.png", "btnBDown.png"), kBPlace);
}

void HudLayer::addSystemButtons() {
    const auto onBody = [this](Vec2 place, void (HudLayer::*action)()) {
        auto* button = addChild(make<Button>("btnStart.png", "btnStartDown.png"), hudOrder::kControls);
        button->setPosition(designOrigin() + place);
        button->onClick([this, action] { (this->*action)(); });
    };
    const auto onScreen = [this](std::string_view picture, float x, void (HudLayer::*action)()) {
        auto* button = addChild(make<Button>(picture, picture, "bag.png"), hudOrder::kMenuButtons);
        button->setPosition(designOrigin() + Vec2{x, kGameViewBottom + 50});
        button->setScale(5);
        button->setZoomOnPress(true);
        button->onClick([this, action] {
            // Asked at each click and not when the button is built, since a talk or an animation
            // can begin in between.
            if (!isHeroEngaged())
                (this->*action)();
        });
        m_menuButtons.emplace_back(button);
    };
    onBody(kStartPlace, &HudLayer::onStartClick);
    onBody(kSelectPlace, &HudLayer::onSelectClick);
    onScreen("menu.png", kStartPlace.x, &HudLayer::showMenus);
    onScreen("bag.png", kSelectPlace.x, &HudLayer::showInventory);
}

void HudLayer::addPressStart() {
    auto* label = add<Label>("PRESS START", GameManager::getFont(FontKind::Visitor), 40);
    label->setName("lblPressStart");
    label->setOutline(kBlack, 5);
    label->setPosition(designArea().centre() + Vec2{0, 50});
    GameManager::makeItSiluk(label);
    for (Button* button : m_menuButtons)
        button->setVisible(false);
}

// The move is relative, so hides and shows have to come in pairs. Two hides leave the buttons 2600
// lower, and one show then brings them back only half way.
void HudLayer::hideBtns() {
    for (Button* button : m_menuButtons)
        button->runAction(moveBy(0.1f, {0, -kMenuButtonSlide}));
}

void HudLayer::showBtns() {
    for (Button* button : m_menuButtons)
        button->runAction(moveBy(0.1f, {0, kMenuButtonSlide}));
}

void HudLayer::addListener() {
    m_touchListener = input().listen(this, AllTouchesHandler{onLooseTouches}, 1);
}

void HudLayer::registerControllerListener() {
    const auto route = [this](const ControllerEvent& event) {
        switch (event.kind) {
        case ControllerEvent::Kind::Connected: return onConnectController(event);
        case ControllerEvent::Kind::Disconnected: return onDisconnectedController(event);
        case ControllerEvent::Kind::ButtonDown: return onKeyDown(event);
        case ControllerEvent::Kind::ButtonUp: return onKeyUp(event);
        case ControllerEvent::Kind::Axis: return onAxisEvent(event);
        }
    };
    m_controllerListener = input().listen(this, ControllerHandler{route});
}

// Undoes the listening set up by init and addListener, and stops the one-second timer. It uses the
// stick, so init must have built it.
void HudLayer::removeListener() {
    input().remove(m_touchListener);
    input().remove(m_keyboardListener);
    input().remove(m_controllerListener);
    unschedule(&HudLayer::oneSecUpdate);
    for (VirtualPadButton* button : m_padButtons)
        button->removeListener();
    m_joystick->removeListener();
}

void HudLayer::showBIAndReplaceScene() {
    game().m_mapWalkPending = false;
    letsReplaceScene();
}

void HudLayer::letsReplaceScene() {
    // exchange sets the flag and returns its old value: the first call gets false and goes on,
    // later ones get true and leave. Without it a second call would save again and build another
    // scene.
    if (std::exchange(m_sceneReplaced, true))
        return;
    m_isBusy = true;
    // Has to precede the new scene: the init of the next HudLayer loads the same "main" bag, and
    // would otherwise read it as it was at the last save.
    m_inventory->saveData();
    removeListener();
    director().replaceScene(HelloWorld::scene(game().m_nextGameMode, false));
}

} // namespace zorp
