#include "bench/click_latency.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <vector>

namespace bench {
namespace {

// Notes which watched fields have been painted since the last reset.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const std::vector<QLineEdit*>& fields) {
        for (QLineEdit* f : fields) {
            painted_[f] = false;
            f->installEventFilter(this);
        }
    }
    void reset() {
        for (auto& [field, painted] : painted_) painted = false;
    }
    bool allPainted() const {
        for (const auto& [field, painted] : painted_)
            if (!painted) return false;
        return true;
    }
    // Runs the event loop until every watched field is painted.
    bool waitAllPainted() {
        for (int round = 0; round < 100000 && !allPainted(); ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return allPainted();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto it = painted_.find(static_cast<QLineEdit*>(watched));
            if (it != painted_.end()) it->second = true;
        }
        return false;
    }

private:
    std::map<QLineEdit*, bool> painted_;
};

}  // namespace

void measureClick(benchmark::State& state, QWidget* window, QAbstractButton* button) {
    if (!QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    // The command's fields: the visible ones whose text it changes.
    std::map<QLineEdit*, QString> before;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isVisible()) before[e] = e->text();
    button->click();
    QCoreApplication::processEvents();
    std::vector<QLineEdit*> written;
    for (const auto& [e, text] : before)
        if (e->text() != text && !e->text().isEmpty()) written.push_back(e);
    if (written.empty()) {
        state.SkipWithError("the command wrote no field");
        return;
    }
    PaintWatch watch(written);
    for (auto _ : state) {
        state.PauseTiming();
        for (QLineEdit* e : written) e->setText(before.at(e));
        watch.reset();
        watch.waitAllPainted();
        watch.reset();
        state.ResumeTiming();
        button->click();
        if (!watch.waitAllPainted()) {
            state.SkipWithError("a written field was never repainted");
            break;
        }
    }
    state.counters["fields"] = double(written.size());
}

}  // namespace bench
