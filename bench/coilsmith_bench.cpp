// Coilsmith: the click latency of its two computing buttons, and, for the
// record, the throughput of its number rules. Its formulas read the shown
// texts back step by step, so they cannot be timed apart from the form.
#include "bench/click_latency.h"
#include "coilsmith/unit1.h"
#include "platform/vcl/float_text.h"

namespace {

void clickButton(benchmark::State& state, vcl::TButton* TForm1::*button) {
    TForm1 form;
    form.show();
    bench::measureClick(state, &form, form.*button);
}

}  // namespace

void registerProgramBenchmarks() {
    benchmark::RegisterBenchmark("click/coilsmith/count", [](benchmark::State& s) {
        clickButton(s, &TForm1::count);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("click/coilsmith/count2", [](benchmark::State& s) {
        clickButton(s, &TForm1::count2);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("numbers/coilsmith/StrToFloat", [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(vcl::StrToFloat("1.53846153846154E-5"));
        s.SetItemsProcessed(s.iterations());
    });
    benchmark::RegisterBenchmark("numbers/coilsmith/FloatToStr", [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(vcl::FloatToStr(194.852941176471));
        s.SetItemsProcessed(s.iterations());
    });
}
