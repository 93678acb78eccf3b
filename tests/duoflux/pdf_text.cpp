#include "tests/duoflux/pdf_text.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace duoflux::test {
namespace {

using CMap = QHash<uint, QString>;

QString utf16FromHex(const QString& hex) {
    QString out;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        out += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return out;
}

// bfchar entries (<code> <text>) and bfrange entries (<lo> <hi> <text> or
// <lo> <hi> [<text> ...]).
CMap parseCMap(const QString& cmap) {
    CMap map;
    static const QRegularExpression range(
        R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(\[[^\]]*\]|<[0-9A-Fa-f]+>))");
    static const QRegularExpression hex(R"(<([0-9A-Fa-f]+)>)");
    static const QRegularExpression single(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*$)");
    for (const QString& section : cmap.split("beginbf", Qt::SkipEmptyParts)) {
        const QString body = section.section("endbf", 0, 0);
        if (section.startsWith("range")) {
            for (auto m = range.globalMatch(body); m.hasNext();) {
                const auto r = m.next();
                const uint lo = r.captured(1).toUInt(nullptr, 16),
                           hi = r.captured(2).toUInt(nullptr, 16);
                if (r.captured(3).startsWith('[')) {
                    uint code = lo;
                    for (auto t = hex.globalMatch(r.captured(3)); t.hasNext() && code <= hi; ++code)
                        map[code] = utf16FromHex(t.next().captured(1));
                } else {
                    const QString first =
                        utf16FromHex(r.captured(3).mid(1, r.captured(3).size() - 2));
                    for (uint code = lo; code <= hi; ++code)
                        map[code] = QString(QChar(char16_t(first.at(0).unicode() + (code - lo))));
                }
            }
        } else if (section.startsWith("char")) {
            for (const QString& line : body.split('\n')) {
                const auto m = single.match(line.trimmed());
                if (m.hasMatch())
                    map[m.captured(1).toUInt(nullptr, 16)] = utf16FromHex(m.captured(2));
            }
        }
    }
    return map;
}

struct PdfObject {
    QByteArray dictionary;
    QByteArray stream;  // decoded
};

QHash<int, PdfObject> readObjects(const QByteArray& data) {
    QHash<int, PdfObject> objects;
    static const QRegularExpression object(R"((\d+) 0 obj\b)");
    for (auto it = object.globalMatch(QString::fromLatin1(data)); it.hasNext();) {
        const auto m = it.next();
        const qsizetype start = m.capturedEnd();
        const qsizetype end = data.indexOf("endobj", start);
        const QByteArray body = data.mid(start, end - start);
        PdfObject obj;
        const qsizetype streamAt = body.indexOf("stream");
        obj.dictionary = streamAt < 0 ? body : body.left(streamAt);
        if (streamAt >= 0) {
            qsizetype from = streamAt + 6;
            if (body.mid(from, 2) == "\r\n")
                from += 2;
            else if (body.at(from) == '\n')
                from += 1;
            QByteArray raw = body.mid(from, body.lastIndexOf("endstream") - from);
            if (obj.dictionary.contains("/FlateDecode")) {
                QByteArray sized(4, '\0');
                sized[1] = 0x10;  // a first guess of 1 MiB: qUncompress grows from there
                raw = qUncompress(sized + raw);
            }
            obj.stream = raw;
        }
        objects.insert(m.captured(1).toInt(), obj);
    }
    return objects;
}

int reference(const QByteArray& dictionary, const char* key) {
    const QRegularExpression ref(QString("%1\\s+(\\d+) 0 R").arg(QRegularExpression::escape(key)));
    const auto m = ref.match(QString::fromLatin1(dictionary));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

QString pdfText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QHash<int, PdfObject> objects = readObjects(file.readAll());

    // Font resource names (/F7) to their character tables.
    QHash<QString, CMap> fonts;
    static const QRegularExpression fontEntry(R"(/(F\d+)\s+(\d+) 0 R)");
    for (const PdfObject& obj : objects) {
        for (auto it = fontEntry.globalMatch(QString::fromLatin1(obj.dictionary)); it.hasNext();) {
            const auto m = it.next();
            const int toUnicode =
                reference(objects.value(m.captured(2).toInt()).dictionary, "/ToUnicode");
            if (toUnicode >= 0)
                fonts.insert(m.captured(1),
                             parseCMap(QString::fromLatin1(objects.value(toUnicode).stream)));
        }
    }

    QString text;
    static const QRegularExpression op(R"(/(F\d+)\s+[\d.]+\s+Tf|<([0-9A-Fa-f]*)>\s*Tj)");
    for (const PdfObject& obj : objects) {
        if (!obj.stream.contains(" Tf")) continue;
        CMap current;
        for (auto it = op.globalMatch(QString::fromLatin1(obj.stream)); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                current = fonts.value(m.captured(1));
                continue;
            }
            const QString codes = m.captured(2);
            for (qsizetype i = 0; i + 4 <= codes.size(); i += 4)
                text += current.value(codes.mid(i, 4).toUInt(nullptr, 16));
        }
    }
    return text;
}

}  // namespace duoflux::test
