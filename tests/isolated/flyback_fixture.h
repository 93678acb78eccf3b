#pragma once
// What the flyback dialog tests share: the dialog with a message recorder,
// the field groups, and the figures of the worked designs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "isolated/flyback_dlg.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_recorder.h"

namespace flyback_test {

using Texts = std::vector<std::pair<int, std::string>>;

// Inputs in the order the form shows them, with their default texts.
inline const Texts kDefaultInputs{{1016, "74"},  {1017, "5"},    {1019, "70"},   {1020, "90"},
                                  {1021, "270"}, {1023, "600"},  {1055, "100"},  {1024, "150"},
                                  {1030, "0.6"}, {1025, "0.5"},  {1026, "20"},   {1027, "500"},
                                  {1060, "50"},  {1033, "1500"}, {1032, "3000"}, {1048, "5"}};

inline const std::vector<int> kResultSet{1022, 1028, 1034, 1036, 1037, 1038, 1039,
                                         1041, 1042, 1040, 1061, 1058, 1063, 1062,
                                         1064, 1065, 1067, 1068, 1057, 1056, 1059};

// The designs for Ae 40.2 and Le 44.6 with the defaults; snubber fields 0.
inline const Texts kCcmDesign{
    {1022, "429.206"}, {1028, "1.88763"}, {1034, "166"},      {1036, "11"},      {1037, "0.629116"},
    {1038, "2.547"},   {1039, "3.22099"}, {1040, "0.830695"}, {1041, "2.26523"}, {1042, "1.22694"},
    {1061, "11.3262"}, {1058, "3.05596"}, {1059, "135.949"},  {1062, "20.1104"}, {1063, "34.1576"},
    {1064, "36.3822"}, {1065, "40.2207"}, {1067, "1068.77"},  {1068, "6"},       {1056, "0"},
    {1057, "0"}};
inline const Texts kDcmDesign{{1022, "51.9974"}, {1028, "0.228682"}, {1034, "45"},
                              {1036, "3"},       {1037, "0.740105"}, {1038, "3.47352"},
                              {1039, "1.94504"}, {1040, "0.830695"}, {1041, "5.2065"},
                              {1042, "1.69804"}, {1061, "8.4902"},   {1058, "2.12733"},
                              {1059, "135.949"}, {1062, "37.4026"},  {1063, "78.5092"},
                              {1064, "45.4778"}, {1065, "74.8052"},  {1067, "1343.64"},
                              {1068, "6"},       {1056, "0"},        {1057, "0"}};

inline Texts operator+(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Texts emptyResults() {
    Texts out;
    for (int id : kResultSet) out.push_back({id, ""});
    return out;
}

inline Texts textsOf(QWidget* w, const Texts& like) {
    Texts out;
    for (const auto& [id, expected] : like) out.push_back({id, testsupport::text(w, id)});
    return out;
}

inline void enterCore(QWidget* w) {
    testsupport::type(w, 1029, "40.2");
    testsupport::type(w, 1031, "44.6");
}

class FlybackDialog : public ::testing::Test {
protected:
    testsupport::MessageRecorder messages;
    CFlybackDlg dialog;
};

}  // namespace flyback_test
