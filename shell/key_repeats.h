#pragma once
// Tells a held key's auto-repeat from a new press, so that the keys a screen acts on (a page turn,
// an index entry) act once per press however long the key is held.

#include <QObject>

namespace shell {

// Watches every key event of the application. The toolkit marks most repeats, but on X a repeat
// arrives as a release followed by a press, and the toolkit pairs the two only when both are
// already there; a press that comes a moment later looks like a new one. Both halves of a repeat
// carry the same time stamp, which a new press never shares with the release before it.
class KeyRepeats : public QObject {
public:
    KeyRepeats();
    ~KeyRepeats() override;
    // True when the key press being handled now is a repeat of a held key.
    bool repeating() const { return repeating_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint32 releasedKey_ = 0;  // native scan code of the last release, 0 for none
    quint64 releasedAt_ = 0;
    bool repeating_ = false;
};

}  // namespace shell
