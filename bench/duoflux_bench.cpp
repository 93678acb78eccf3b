// Duoflux: the click latency of "计算", and the throughput of the design it
// runs, on a copy of the form's initial texts held in memory, so the
// formulas are timed without a widget.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "bench/click_latency.h"
#include "duoflux/flyback_design.h"
#include "duoflux/form1.h"

namespace {

class TextFields : public duoflux::DesignFields {
public:
    std::string read(const std::string& field) const override {
        auto it = texts.find(field);
        return it == texts.end() ? std::string() : it->second;
    }
    void write(const std::string& field, const std::string& text) override { texts[field] = text; }
    std::map<std::string, std::string> texts;
};

TextFields initialTexts(const duoflux::Form1& form) {
    TextFields fields;
    for (const QLineEdit* e : form.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            fields.texts[e->objectName().toStdString()] = e->text().toStdString();
    for (const QComboBox* c : form.findChildren<QComboBox*>())
        fields.texts[c->objectName().toStdString()] = c->currentText().toStdString();
    return fields;
}

}  // namespace

void registerProgramBenchmarks() {
    benchmark::RegisterBenchmark("click/duoflux/Command1", [](benchmark::State& s) {
        duoflux::Form1 form;
        form.show();
        bench::measureClick(s, &form, qobject_cast<QPushButton*>(form.control("Command1")));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("formula/duoflux/Command1", [](benchmark::State& s) {
        const duoflux::Form1 form;
        const TextFields initial = initialTexts(form);
        for (auto _ : s) {
            TextFields fields = initial;
            std::optional<duoflux::WireChoice> choice;
            benchmark::DoNotOptimize(duoflux::runDesign(fields, choice));
        }
        s.SetItemsProcessed(s.iterations());
    });
}
