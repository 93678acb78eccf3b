// The form as designed: places, captions, fonts, colours, keyboard order and
// the names screen readers announce.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/coilsmith/form_fixture.h"

namespace {
constexpr int kAnyWidth = -1;  // auto-sized to the caption

struct Place {
    const char* name;
    const char* parent;
    int left, top, width, height;
    const char* text;
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

QString textOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
    return QString();
}
}  // namespace

class ControlPlace : public CoilsmithForm, public ::testing::WithParamInterface<Place> {};

TEST_P(ControlPlace, StandsWhereDesigned) {
    const Place& p = GetParam();
    auto* control = form_->findChild<QWidget*>(p.name);
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), p.parent);
    EXPECT_EQ(control->x(), p.left);
    EXPECT_EQ(control->y(), p.top);
    if (p.width != kAnyWidth) {
        EXPECT_EQ(control->width(), p.width);
    }
    EXPECT_EQ(control->height(), p.height);
    if (*p.text) {
        EXPECT_EQ(textOf(control).toStdString(), p.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlPlace,
    ::testing::Values(
        Place{"Label1", "", 96, 0, 120, 29, "已知条件"},
        Place{"Label2", "", 512, 0, 120, 29, "计算结果"},
        Place{"Label42", "", 328, 384, 120, 29, "线径换算"},
        Place{"zero", "", 320, 0, 49, 25, "清零"}, Place{"count", "", 392, 0, 49, 25, "计算"},
        Place{"Panel1", "", 0, 32, 369, 345, ""}, Place{"Panel2", "", 392, 32, 369, 345, ""},
        Place{"Panel3", "", 0, 424, 761, 81, ""},
        Place{"ACVminLabel", "Panel1", 8, 16, kAnyWidth, 20, "输入最小交流电压：        "},
        Place{"ACVmin", "Panel1", 224, 16, 81, 21, "85"},
        Place{"ACVminUnit", "Panel1", 320, 16, kAnyWidth, 20, "V"},
        Place{"ACVmax", "Panel1", 224, 48, 81, 21, "265"},
        Place{"VoLabel", "Panel1", 8, 80, kAnyWidth, 20, "输出电压：         "},
        Place{"Io", "Panel1", 224, 112, 81, 21, "5"},
        Place{"efficiency", "Panel1", 224, 144, 81, 21, "0.86"},
        Place{"fUnit", "Panel1", 320, 176, kAnyWidth, 20, "KHz"},
        Place{"VfUnit", "Panel1", 323, 208, kAnyWidth, 20, "V"},
        Place{"Dmax", "Panel1", 224, 240, 81, 21, "0.5"},
        Place{"BmUnit", "Panel1", 323, 272, kAnyWidth, 20, "T"},
        Place{"AeLabel", "Panel1", 8, 304, kAnyWidth, 20, "磁芯有效面积：       "},
        Place{"Ae", "Panel1", 224, 304, 81, 21, "1.19"},
        Place{"AeUnit", "Panel1", 315, 304, kAnyWidth, 20, "cm"},
        Place{"AeUnitSquare", "Panel1", 344, 304, kAnyWidth, 13, "2"},
        Place{"DCVminLabel", "Panel2", 8, 16, kAnyWidth, 20, "输入最小直流电压：        "},
        Place{"DCVmin", "Panel2", 200, 16, 121, 21, "93.5"},
        Place{"DCVminUnit", "Panel2", 328, 16, kAnyWidth, 20, "V"},
        Place{"nLabel", "Panel2", 8, 80, kAnyWidth, 20, "变比： "},
        Place{"n", "Panel2", 200, 80, 121, 21, "7.540322580"},
        Place{"T", "Panel2", 200, 144, 121, 21, "0.00001538461538461"},
        Place{"DpUnit", "Panel2", 331, 208, kAnyWidth, 20, "mm"},
        Place{"NsUnit", "Panel2", 328, 240, kAnyWidth, 20, "Ts"},
        Place{"Lp", "Panel2", 200, 304, 121, 21, "1.19"},
        Place{"LpUnit", "Panel2", 331, 304, kAnyWidth, 20, "mH"},
        Place{"Label43", "Panel3", 8, 8, kAnyWidth, 20, "线股数：   "},
        Place{"Label46", "Panel3", 195, 13, kAnyWidth, 20, "股     "},
        Place{"X1", "Panel3", 96, 12, 81, 21, "2"},
        Place{"Label44", "Panel3", 8, 48, kAnyWidth, 20, "线径：   "},
        Place{"Label45", "Panel3", 195, 45, kAnyWidth, 20, "mm    "},
        Place{"D1", "Panel3", 96, 44, 81, 21, "0.65"},
        Place{"count2", "Panel3", 288, 8, 169, 65, "等效于"},
        Place{"Label47", "Panel3", 488, 8, kAnyWidth, 20, "线股数：    "},
        Place{"Label49", "Panel3", 667, 13, kAnyWidth, 20, "股    "},
        Place{"X2", "Panel3", 568, 12, 81, 21, "1"},
        Place{"Label48", "Panel3", 488, 48, kAnyWidth, 20, "线径：   "},
        Place{"Label50", "Panel3", 667, 45, kAnyWidth, 20, "mm   "},
        Place{"D2", "Panel3", 568, 44, 81, 21, "0.91923"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoilsmithForm, WindowIsSizedToItsContentsWithoutMaximize) {
    EXPECT_EQ(form_->size(), QSize(761, 505));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_EQ(form_->pos(), QPoint(202, 118));
    const Qt::WindowFlags flags = form_->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    const std::string caption = form_->windowTitle().toStdString();
    const std::string start = "反激式变压器设计  V1.0   ";
    EXPECT_EQ(caption.substr(0, start.size()), start);
    EXPECT_GT(caption.size(), start.size() + 4) << "an author and contact line follows";
}

TEST_F(CoilsmithForm, FontsAreTheDesignedOnes) {
    struct Expected {
        const char* name;
        const char* family;
        int pixels;
        bool bold;
    };
    for (const Expected& e :
         {Expected{"Label1", "宋体", 29, true}, Expected{"Label42", "宋体", 29, true},
          Expected{"zero", "MS Sans Serif", 11, true},
          Expected{"count2", "MS Sans Serif", 16, true},
          Expected{"ACVminLabel", "MS Sans Serif", 16, false},
          Expected{"Label48", "MS Sans Serif", 16, false},
          Expected{"ACVmin", "MS Sans Serif", 11, false},
          Expected{"Lp", "MS Sans Serif", 11, false}}) {
        const QFont font = form_->findChild<QWidget*>(e.name)->font();
        EXPECT_EQ(font.families().value(0).toStdString(), e.family) << e.name;
        EXPECT_EQ(font.pixelSize(), e.pixels) << e.name;
        EXPECT_EQ(font.bold(), e.bold) << e.name;
    }
}

TEST_F(CoilsmithForm, ResultsAreReadOnlyAquaBoxes) {
    for (const char* name :
         {"DCVmin", "DCVmax", "n", "Pin", "T", "Np", "Dp", "Ns", "Ds", "Lp", "D2"}) {
        EXPECT_TRUE(box(name)->isReadOnly()) << name;
        EXPECT_EQ(box(name)->palette().color(QPalette::Base), QColor(0, 255, 255)) << name;
    }
    for (const char* name : {"ACVmin", "Ae", "X1", "D1", "X2"}) {
        EXPECT_FALSE(box(name)->isReadOnly()) << name;
        EXPECT_NE(box(name)->palette().color(QPalette::Base), QColor(0, 255, 255)) << name;
    }
    EXPECT_EQ(form_->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
}

TEST_F(CoilsmithForm, TabVisitsTheControlsInDesignedOrder) {
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    const std::vector<std::string> order{
        "ACVmin", "ACVmax", "Vo",     "Io",     "efficiency", "f",   "Vf", "Dmax",  "Bm", "Ae",
        "zero",   "count",  "DCVmin", "DCVmax", "n",          "Pin", "T",  "Np",    "Dp", "Ns",
        "Ds",     "Lp",     "X1",     "D1",     "count2",     "X2",  "D2", "ACVmin"};
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        visited.push_back(focus ? focus->objectName().toStdString() : "<none>");
        if (focus) QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, order);
}

TEST_F(CoilsmithForm, EveryBoxIsNamedAfterItsLabel) {
    for (QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
        const std::string name = edit->objectName().toStdString();
        QLabel* buddyLabel = nullptr;
        for (QLabel* label :
             edit->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->buddy() == edit) buddyLabel = label;
        ASSERT_NE(buddyLabel, nullptr) << name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), buddyLabel->text()) << name;
    }
}

TEST_F(CoilsmithForm, ResultBoxesIgnoreTyping) {
    box("Np")->setFocus();
    QTest::keyClicks(box("Np"), "5");
    EXPECT_EQ(text("Np"), "371.59455128");
}

TEST_F(CoilsmithForm, PanelCaptionLiesBeneathTheStrandButton) {
    QWidget* panel = form_->findChild<QWidget*>("Panel3");
    QWidget* button = form_->findChild<QWidget*>("count2");
    EXPECT_TRUE(button->geometry().contains(panel->rect().center()));
}
