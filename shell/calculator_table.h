#pragma once
// Which calculator each topology button of the menu opens.

#include <functional>
#include <memory>
#include <vector>

class CDialog;

struct CalculatorEntry {
    int buttonId;
    std::function<std::unique_ptr<CDialog>()> create;
};

const std::vector<CalculatorEntry>& calculatorTable();
