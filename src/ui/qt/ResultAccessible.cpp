// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/ResultAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QTextDocumentFragment>

namespace brevolt {
namespace {

// Markup is stripped first because LeadingValue stops at the first character it can't use: a text
// opening with a tag would otherwise give no number.
QString PlainText(const QLabel& label) {
    const QString text = label.text();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// What Qt tells of any label, its text as its name, and the number it shows as a value that
// cannot be set.
class ResultLabelAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit ResultLabelAccessible(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // A name set explicitly on the widget wins; only without one does the shown text, free of
    // markup, stand in.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return PlainText(static_cast<const QLabel&>(*widget()));
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the result travels as void*, so it must already point at the value
        // base, which lies elsewhere in the object than the widget base.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override {
        return LeadingValue(PlainText(static_cast<const QLabel&>(*widget())));
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }
};

QAccessibleInterface* ResultLabelFactory(const QString&, QObject* object) {
    // Asked once the label is built, so its own type is known.
    if (auto* label = dynamic_cast<ResultLabel*>(object)) return new ResultLabelAccessible(label);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

QVariant LeadingValue(const QString& text) {
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString minus = locale.negativeSign();
    QString number;
    bool fraction = false;
    for (qsizetype at = 0; at < text.size();) {
        const QStringView rest = QStringView(text).mid(at);
        if (text.at(at).isDigit()) {
            // Digits of other scripts become ASCII ones.
            number += QChar(u'0' + text.at(at).digitValue());
            ++at;
        } else if (!fraction && !number.isEmpty() && rest.startsWith(decimal)) {
            number += u'.';
            fraction = true;
            at += decimal.size();
        } else if (!fraction && !number.isEmpty() && !group.isEmpty() && rest.startsWith(group)) {
            // Skipped only before the decimal separator; after it, a group separator ends the
            // number. The test for an empty separator keeps the loop from matching without
            // advancing.
            at += group.size();
        } else if (number.isEmpty() && rest.startsWith(minus)) {
            // A minus counts only as the very first character, so "5-3" reads as 5.
            number += u'-';
            at += minus.size();
        } else {
            break;
        }
    }
    bool read = false;
    const double value = number.toDouble(&read);
    // An empty string or a lone minus fails to convert and gives an invalid variant, distinct from
    // a real 0.
    return read ? QVariant(value) : QVariant();
}

void InstallResultAccessibility() {
    // The static's initializer runs on the first call alone, so repeated calls are harmless.
    static const bool installed = [] {
        QAccessible::installFactory(ResultLabelFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceValue(ResultLabel& label) {
    if (!QAccessible::isActive()) return;
    // Reads the label as it stands, so call this after its text is set. The value is worked out
    // just as currentValue does, so event and query agree.
    QAccessibleValueChangeEvent changed(&label, LeadingValue(PlainText(label)));
    QAccessible::updateAccessibility(&changed);
}

}  // namespace brevolt
