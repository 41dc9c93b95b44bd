// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "ui/AccessibleName.h"
#include "ui/Form.h"
#include "ui/WindowRegistry.h"

namespace brevolt {
namespace {

struct Named : Form {
    explicit Named(WindowRegistry& registry) : Form(registry, "Named", "Named", 100, 100) {}
    Label FieldCaption{*this, "FieldCaption", {}, ""};
    TextBox Field{*this, "Field", {}};
};

class AccessibleName : public testing::Test {
  protected:
    // The order matters: windows is built on host and form on windows, and they are destroyed the
    // other way round.
    test::FakeHost host;
    WindowRegistry windows{host};
    Named form{windows};
};

TEST_F(AccessibleName, AFieldIsNamedByItsLabelWithoutTheColonUnlessTheFormNamesIt) {
    const struct {
        const char* caption;
        const char* given;
        const char* name;
    } cases[] = {
        {"Movie Length (Mins) :", "", "Movie Length (Mins)"},
        {"No.Of CD's :", "", "No.Of CD's"},
        {"E-Mail:", "", "E-Mail"},
        {"Hr:Min:Secs :", "Hours", "Hours"},
        {"GB", "", "GB"},
        {" : ", "", ""},
    };
    // One form serves all the cases, so each sets the given name again, even to empty; otherwise
    // "Hours" would still name the field in the "GB" case.
    for (const auto& c : cases) {
        form.FieldCaption.Text = c.caption;
        form.Field.Label = &form.FieldCaption;
        form.Field.AccessibleName = c.given;
        EXPECT_EQ(AccessibleNameOf(form.Field), c.name) << c.caption;
    }
}

TEST_F(AccessibleName, AControlWithoutALabelHasOnlyTheNameItIsGiven) {
    EXPECT_EQ(AccessibleNameOf(form.Field), "");
    form.Field.AccessibleName = "Seconds";
    EXPECT_EQ(AccessibleNameOf(form.Field), "Seconds");
}

}  // namespace
}  // namespace brevolt
