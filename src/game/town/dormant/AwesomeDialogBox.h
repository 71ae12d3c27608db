#pragma once

#include "game/core/Types.h"

namespace zorp {

/// Types a text out page by page across the top of the window. A touch finishes a page or turns it.
class AwesomeDialogBox : public Layer {
public:
    static AwesomeDialogBox* create();
    bool init();
    static std::vector<std::string> split(std::string_view text, char separator);

    /// Pages end at "|". After the last one, the action runs on the layer.
    void ShowDialog(std::string_view text, Node* layer, std::optional<Action> action);
    void showNextTalk();
    void removeUsedAssets();

    virtual void update(float dt);
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch& touch);

private:
    Label* getLabel(std::string_view text) const;
    void blink(float dt);

    Size m_winSize;
    Weak<Label> m_textLabel;
    Weak<Label> m_continueLabel;
    Weak<Listener> m_listener;

    std::vector<std::string> m_pages;
    std::string m_pageText;
    int m_pageIndex = -1;
    /// In bytes.
    int m_typedLength = -1;
    bool m_typing = false;
    bool m_active = false;
    int m_touchCount = 0;

    Weak<Node> m_doneLayer;
    std::optional<Action> m_doneAction;
};

} // namespace zorp
