// The list box's tests: its model rules and its drive (tests/toolkit/CMakeLists.txt).
#include <gtest/gtest.h>

#ifdef TP_WINDOW_TESTS

#include <string>
#include <vector>

#include <QListWidget>

#include "tests/toolkit/testform.h"
#include "toolkit/controls/listbox.h"
#include "toolkit/qt/widgetof.h"

namespace {

TEST(ListBox, DrawsRowsInTheOrderAddedAtTheirHeight)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, "TTestForm Form9\nTListBox L\n    itemHeight = 13\n");
    auto& list = form.component<TListBox>("L");
    list.addItem("3 -- 1");
    list.setItemHeight(17);
    for (const char* row : {"18 -- 0", "10 -- 5"})
        list.addItem(row);
    auto* drawn = static_cast<QListWidget*>(widgetOf(list));
    std::vector<std::string> rows;
    for (int i = 0; i < drawn->count(); ++i) {
        rows.push_back(drawn->item(i)->text().toStdString());
        EXPECT_EQ(drawn->item(i)->sizeHint().height(), 17) << "row " << i;
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"3 -- 1", "18 -- 0", "10 -- 5"}));
    list.clear();
    EXPECT_EQ(drawn->count(), 0);
}

} // namespace

#endif
