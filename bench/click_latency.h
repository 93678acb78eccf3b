#pragma once
// The latency of one command as a user sees it: from the click on its button
// until every field the command writes has been painted again. The fields are
// set back (untimed) to what they showed before the first click, so every
// click changes them anew.

#include <benchmark/benchmark.h>

class QAbstractButton;
class QWidget;

namespace bench {

// `window` is shown; the command's fields are the edit fields whose text the
// first click changes.
void measureClick(benchmark::State& state, QWidget* window, QAbstractButton* button);

}  // namespace bench
