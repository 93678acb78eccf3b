#include "duoflux/design_sheet.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "duoflux/field_names.h"
#include "platform/common/fonts.h"
#include "platform/forms_runtime/form.h"

namespace duoflux {
namespace {

struct Captioned {
    const char* field;
    const char* label;
};

// Design conditions in the order the form shows them, each with its caption label.
constexpr Captioned kInputs[] = {
    {field::kV11, "Label1(0)"},  {field::kV12, "Label2(1)"}, {field::kV13, "Label1(1)"},
    {field::kV21, "Label1(2)"},  {field::kI21, "Label1(3)"}, {field::kV22, "Label1(4)"},
    {field::kI22, "Label1(5)"},  {field::kEta, "Label1(6)"}, {field::kF, "Label1(7)"},
    {field::kDm, "Label1(8)"},   {field::kDw, "Label1(9)"},  {field::kAlpha, "Label1(10)"},
    {field::kBm, "Label1(11)"},  {field::kMu, "Label1(13)"}, {field::kV5, "Label1(12)"},
    {field::kD00, "Label1(14)"},
};

QString escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString row(const std::vector<std::string>& cells, const char* tag) {
    QString html = "<tr>";
    for (const std::string& cell : cells) html += QString("<%1>%2</%1>").arg(tag, escaped(cell));
    return html + "</tr>";
}

QString linesTable(const std::vector<SheetLine>& lines) {
    QString html = "<table border='1' cellspacing='0' cellpadding='4'>";
    for (const SheetLine& line : lines) html += row({line.caption, line.value}, "td");
    return html + "</table>";
}

QString sheetHtml(const DesignSheet& sheet) {
    QString html = "<h2 align='center'>" + escaped(sheet.title) + "</h2>";
    html += "<h3>设计条件</h3>" + linesTable(sheet.inputs);
    html += "<h3>计算结果</h3>" + linesTable(sheet.results);
    html += "<h3>绕组</h3><table border='1' cellspacing='0' cellpadding='4'>";
    html += row({sheet.windingHeader.begin(), sheet.windingHeader.end()}, "td");
    for (const auto& winding : sheet.windings) html += row({winding.begin(), winding.end()}, "td");
    return html + "</table>";
}

}  // namespace

DesignSheet collectDesignSheet(const forms::Form& form) {
    DesignSheet sheet;
    sheet.title = form.text("Label13");
    for (const Captioned& input : kInputs)
        sheet.inputs.push_back({form.text(input.label), form.text(input.field)});
    sheet.results = {
        {form.text("Label11"), form.text(field::kL)},
        {form.text("Label14"), form.text(field::kEF)},
        {form.text("Label15"), form.text(field::kLg)},
        {form.text("Label12") + "(°C，未计磁心损耗)", form.text(field::kTau)},
    };
    sheet.windingHeader = {"绕组",
                           form.text("Label6"),
                           form.text("Label7") + "(mm)",
                           form.text("Label8"),
                           form.text("Label9"),
                           form.text("Label10")};
    const char* rowLabels[] = {"Label3", "Label4", "Label5"};
    for (std::size_t i = 0; i < field::kWindings.size(); ++i) {
        const field::WindingRow& w = field::kWindings[i];
        sheet.windings.push_back({form.text(rowLabels[i]), form.text(w.turns),
                                  form.text(w.diameter), form.text(w.strands),
                                  form.text(w.resistance), form.text(w.mass)});
    }
    return sheet;
}

void renderDesignSheet(const DesignSheet& sheet, QPrinter& printer) {
    QTextDocument document;
    QFont font = platform::fontWithFallback(QStringLiteral("宋体"), 14);
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setHtml(sheetHtml(sheet));
    document.print(&printer);
}

void printDesignSheet(const DesignSheet& sheet, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印设计单"));
    if (dialog.exec() == QDialog::Accepted) renderDesignSheet(sheet, printer);
}

}  // namespace duoflux
