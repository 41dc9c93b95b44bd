// SPDX-License-Identifier: GPL-3.0-or-later
// The command's own reader of lrelease's files against Qt's, which the windows use: for every
// message of every catalogue shipped, and every plural form, the same text.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "text/Catalogue.h"

namespace brevolt {
namespace {

struct Message {
    QString context{};
    QString source{};
    QString comment{};
    bool numerus = false;
};

// Every message of a translator's file, as lupdate wrote it.
std::vector<Message> MessagesOf(const QString& ts) {
    QFile file(ts);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ts.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message m{.context = context,
                      .numerus = xml.attributes().value(QStringLiteral("numerus")) ==
                                 QStringLiteral("yes")};
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source")
                    m.source = xml.readElementText();
                else if (xml.name() == u"comment")
                    m.comment = xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            messages.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CatalogueAgainstQt, ReadsEveryMessageOfEveryShippedCatalogueAsQtDoes) {
    std::istringstream catalogues(BREVOLT_TEST_CATALOGUES);
    for (std::string language; catalogues >> language;) {
        SCOPED_TRACE(language);
        const std::string qm =
            std::string(BREVOLT_TEST_TRANSLATIONS) + "/brevolt_" + language + ".qm";
        const std::optional<Catalogue> ours = Catalogue::Read(Bytes(qm));
        ASSERT_TRUE(ours);
        QTranslator qt;
        ASSERT_TRUE(qt.load(QString::fromStdString(qm)));
        const std::vector<Message> messages = MessagesOf(
            QString::fromStdString(std::string(BREVOLT_TS_DIR) + "/brevolt_" + language + ".ts"));
        EXPECT_FALSE(messages.empty());
        for (const Message& m : messages) {
            const std::string context = m.context.toStdString();
            const std::string source = m.source.toStdString();
            const std::string comment = m.comment.toStdString();
            for (const int n : m.numerus ? std::vector<int>{0, 1, 2, 3, 5, 11, 21, 101, 1000}
                                         : std::vector<int>{-1}) {
                const QString theirs = qt.translate(context.c_str(), source.c_str(),
                                                    comment.empty() ? nullptr : comment.c_str(), n);
                EXPECT_EQ(ours->Find(context, source, comment, n).value_or(""),
                          theirs.toStdString())
                    << context << " | " << source << " | " << comment << " | n=" << n;
            }
        }
    }
}

}  // namespace
}  // namespace brevolt
