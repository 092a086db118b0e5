#pragma once
// The soak: the whole atlas on Qt's offscreen platform, driven by random actions that a person
// could take on the screens that are open, with the atlas's invariants checked after every action.
// When the program ends (as it may only through "Salir", "Terminar y salir" or the last window
// closing) a new round starts with a fresh program.

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace espejismar {
class Atlas;
}
namespace shell {
class Program;
class Screen;
}

class QWidget;

namespace soak {

struct Report {
    int actions = 0;
    int rounds = 0;          // programs started
    long handlerRuns = 0;    // Click, Change and Timer handlers that ran
    int messageBoxes = 0;    // "error de procedimiento" boxes of page 27
    int zoomChanges = 0;     // the atlas's zoom changed
    double longestActionMs = 0;
    QString longestAction;
    double longestHandlerMs = 0;
    QString longestHandler;
    std::map<QString, int> actionsOn;  // per screen in front when the action was taken
    QString failure;                   // empty: every invariant held
};

class Driver {
public:
    explicit Driver(std::uint64_t seed);
    ~Driver();

    // Takes `actions` actions; stops at the first broken invariant (Report::failure).
    Report run(int actions, bool verbose = false);

private:
    struct Target;
    void startRound();
    void endRound();
    void guardHandlers(shell::Screen& screen);
    shell::Screen* front() const;
    std::vector<Target> targets(shell::Screen& s) const;
    QString act();                      // takes one action, says which
    QString actInWindow(QWidget& window);  // an action in the search or the list of keys
    using Choices = std::vector<std::pair<double, std::function<QString()>>>;  // weight, action
    QString choose(const Choices& choices);  // takes one, at random by weight
    QString check(const QString& action);
    double uniform(double lo, double hi);
    int below(int n);

    std::mt19937_64 rng_;
    std::unique_ptr<espejismar::Atlas> atlas_;
    Report report_;
    // What happened during the current action.
    std::vector<QString> faults_;
    std::vector<int> endCodes_;
    QString endedIn_;        // the handler that ended the program, or empty
    QString runningHandler_;
    bool closedWindow_ = false;
    int leafDirection_ = 1;  // +1: the reader leafs forward with ">>", -1 backward
};

}  // namespace soak
