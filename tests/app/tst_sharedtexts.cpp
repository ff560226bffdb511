// Every text stands once: no two BiText constants of the program's texts
// headers (every <folder>/*Texts.h, and platform/Language.h) hold the same English or the same
// Chinese, so a text several windows show is one shared constant and a
// change to it reaches them all. The headers are read from the source tree,
// so a constant added anywhere is checked without a change here. A few texts
// are the same by nature; each is listed with its reason.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QtTest>

#ifndef ZQ_SOURCE_DIR
#error "ZQ_SOURCE_DIR names the source tree"
#endif

using namespace Qt::StringLiterals;

namespace {

struct Constant {
    QString place; // header: Namespace::Name, or Name[i] for an array's entry
    QString en;
    QString zh;
};

struct Token {
    enum Kind { Word, String, Punct } kind;
    QString text;
};

// The header's words, string literals (escapes read, adjacent literals kept
// apart for the reader to join) and punctuation; comments and preprocessor
// lines are skipped.
QList<Token> tokens(const QString &source)
{
    QList<Token> out;
    const qsizetype n = source.size();
    qsizetype i = 0;
    bool lineStart = true;
    while (i < n) {
        const QChar c = source[i];
        if (c == u'\n') {
            lineStart = true;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (lineStart && c == u'#') {
            while (i < n && source[i] != u'\n')
                ++i;
        } else if (source.mid(i, 2) == u"//") {
            while (i < n && source[i] != u'\n')
                ++i;
        } else if (source.mid(i, 2) == u"/*") {
            const qsizetype end = source.indexOf(u"*/", i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'"') {
            QString text;
            ++i;
            while (i < n && source[i] != u'"') {
                if (source[i] == u'\\' && i + 1 < n) {
                    const QChar e = source[++i];
                    text += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
                } else {
                    text += source[i];
                }
                ++i;
            }
            ++i;
            out.append({Token::String, text});
            lineStart = false;
        } else if (c.isLetterOrNumber() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (source[i].isLetterOrNumber() || source[i] == u'_'))
                ++i;
            out.append({Token::Word, source.mid(start, i - start)});
            lineStart = false;
        } else {
            out.append({Token::Punct, QString(c)});
            ++i;
            lineStart = false;
        }
    }
    return out;
}

class Reader {
public:
    Reader(const QString &file, const QString &source) : file(file), toks(tokens(source)) {}

    // Every BiText constant with its two texts; a declaration that is
    // neither a pair of texts, an array of pairs nor another constant's
    // name goes into `unread`.
    void read(QList<Constant> &found, QStringList &unread)
    {
        QStringList namespaces;
        QList<int> braceDepthAtNamespace;
        int depth = 0;
        for (pos = 0; pos < toks.size(); ++pos) {
            const Token &t = toks[pos];
            if (t.kind == Token::Word && t.text == u"namespace" && pos + 2 < toks.size()
                && toks[pos + 1].kind == Token::Word && isPunct(pos + 2, u"{")) {
                namespaces.append(toks[pos + 1].text);
                braceDepthAtNamespace.append(depth);
                pos += 2;
                ++depth;
            } else if (isPunct(pos, u"{")) {
                ++depth;
            } else if (isPunct(pos, u"}")) {
                --depth;
                if (!braceDepthAtNamespace.isEmpty() && braceDepthAtNamespace.last() == depth) {
                    braceDepthAtNamespace.removeLast();
                    namespaces.removeLast();
                }
            } else if (t.kind == Token::Word && t.text == u"BiText" && pos + 1 < toks.size()
                       && toks[pos + 1].kind == Token::Word && isDeclaration(pos)) {
                QString name = toks[pos + 1].text;
                if (!namespaces.isEmpty())
                    name = namespaces.join(QStringLiteral("::")) + QStringLiteral("::") + name;
                readDeclaration(file + QStringLiteral(": ") + name, found, unread);
            }
        }
    }

private:
    bool isPunct(qsizetype at, QStringView p) const
    {
        return at < toks.size() && toks[at].kind == Token::Punct && toks[at].text == p;
    }
    // `constexpr BiText Name` (the declarations of the headers), not a use
    // of the type in a parameter or a member.
    bool isDeclaration(qsizetype at) const
    {
        return at > 0 && toks[at - 1].kind == Token::Word && toks[at - 1].text == u"constexpr";
    }

    // Reads from the name on; leaves pos at the declaration's end.
    void readDeclaration(const QString &place, QList<Constant> &found, QStringList &unread)
    {
        pos += 2;
        bool array = false;
        if (isPunct(pos, u"[")) {
            array = true;
            while (pos < toks.size() && !isPunct(pos, u"]"))
                ++pos;
            ++pos;
        }
        if (isPunct(pos, u"=")) {
            ++pos;
            if (pos < toks.size() && toks[pos].kind == Token::Word) {
                // Another constant's name (Namespace::Name) is no copy.
                while (pos + 2 < toks.size() && isPunct(pos + 1, u":") && isPunct(pos + 2, u":")
                       && pos + 3 < toks.size() && toks[pos + 3].kind == Token::Word)
                    pos += 3;
                if (!isPunct(pos + 1, u";"))
                    unread.append(place);
                return skipTo(u";");
            }
        }
        if (!isPunct(pos, u"{"))
            return unread.append(place), skipTo(u";");
        if (!array) {
            Constant c{place, {}, {}};
            if (!readPair(c))
                unread.append(place);
            else
                found.append(c);
            return skipTo(u";");
        }
        ++pos; // the array's brace
        for (int index = 0; pos < toks.size() && !isPunct(pos, u"}"); ++index) {
            Constant c{QStringLiteral("%1[%2]").arg(place).arg(index), {}, {}};
            if (!readPair(c)) {
                unread.append(c.place);
                break;
            }
            found.append(c);
            if (isPunct(pos, u","))
                ++pos;
        }
        skipTo(u";");
    }

    // { "en" "en", "zh" "zh" }: adjacent literals joined as the compiler does.
    bool readPair(Constant &c)
    {
        if (!isPunct(pos, u"{"))
            return false;
        ++pos;
        if (!readLiterals(c.en) || !isPunct(pos, u","))
            return false;
        ++pos;
        if (!readLiterals(c.zh))
            return false;
        if (isPunct(pos, u",")) // a trailing comma
            ++pos;
        if (!isPunct(pos, u"}"))
            return false;
        ++pos;
        return true;
    }
    bool readLiterals(QString &text)
    {
        bool any = false;
        while (pos < toks.size() && toks[pos].kind == Token::String) {
            text += toks[pos++].text;
            any = true;
        }
        return any;
    }
    void skipTo(QStringView p)
    {
        while (pos < toks.size() && !isPunct(pos, p))
            ++pos;
    }

    QString file;
    QList<Token> toks;
    qsizetype pos = 0;
};

// Texts in one language that constants with another text in the other
// language hold by nature, each with its reason. A constant whose texts are
// the same as another's in both languages is a copy and is never listed.
struct SameByNature {
    const char *text;
    const char *reason;
};
const SameByNature EnglishSameByNature[] = {
    {"Read", "a button's caption: each window's Chinese caption has its own spacing or words"},
    {"Write", "a button's caption: each window's Chinese caption has its own spacing or words"},
    {"Clear", "a button's caption: each window's Chinese caption has its own spacing or words"},
    {"Default", "a button's caption: each window's Chinese caption has its own spacing or words"},
    {"Save", "a button's caption: each window's Chinese caption has its own spacing or words"},
    {"Open", "a button's caption: each window's Chinese caption has its own spacing or words"},
    {"Close", "a button's caption: each window's Chinese caption has its own spacing or words"},
    {"Encode", "the 5-tone tab encodes and decodes, the two-tone tab only encodes: the Chinese says so"},
    {"Communication fault.", "the failure box's and the status panel's Chinese differ"},
};
const SameByNature ChineseSameByNature[] = {
    {"操作提示", "the message boxes' titles differ in English in a capital or a closing quote"},
    {"通讯端口打开错误，请正确设置通讯端口 ！",
     "the port-open error's and the port error's English differ; their Chinese is one"},
    {"正在进行读写操作,请勿关窗口 ！,",
     "the Close button's and the close box's refusals differ in English by one blank"},
};

template <size_t N>
bool listed(const SameByNature (&table)[N], const QString &text)
{
    return std::any_of(std::begin(table), std::end(table),
                       [&](const SameByNature &s) { return text == QString::fromUtf8(s.text); });
}

QList<Constant> readTree(QStringList &unread, QStringList &headers)
{
    QList<Constant> found;
    const QDir root(QStringLiteral(ZQ_SOURCE_DIR));
    for (const char *folder : {"platform", "memory", "link", "channels", "options", "signalling",
                               "alignment", "shell", "app"}) {
        const QDir dir(root.filePath(QLatin1String(folder)));
        // The message boxes' titles stand beside BiText itself.
        const QStringList filters{QStringLiteral("*Texts.h"), QStringLiteral("Language.h")};
        for (const QString &name : dir.entryList(filters, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString shown = QLatin1String(folder) + u'/' + name;
            headers.append(shown);
            Reader(shown, QString::fromUtf8(f.readAll())).read(found, unread);
        }
    }
    return found;
}

QList<Constant> readSnippet(const QString &source, QStringList &unread)
{
    QList<Constant> found;
    Reader(QStringLiteral("snippet"), source).read(found, unread);
    return found;
}

} // namespace

class tst_SharedTexts : public QObject {
    Q_OBJECT

private slots:
    // The reader takes every form the headers use, and says when it meets
    // one it cannot read rather than passing over it.
    void readerTakesEveryForm_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("chinese");
        QTest::addColumn<QStringList>("unread");
        QTest::newRow("one line") << QStringLiteral("inline constexpr BiText A{\"Read\", \"读 取\"};")
                                  << QStringList{"snippet: A"} << QStringList{"Read"}
                                  << QStringList{"读 取"} << QStringList{};
        QTest::newRow("namespace, lines, joined literals, comments")
            << QStringLiteral("namespace N {\n// \"not\", \"this\"\ninline constexpr BiText B{\n"
                              "    \"one \" \"two\", // \"x\"\n    \"一\" \"二\"};\n}\n"
                              "inline constexpr BiText C{\"a\\\"b\", \"丙\"};")
            << QStringList{"snippet: N::B", "snippet: C"} << QStringList{"one two", "a\"b"}
            << QStringList{"一二", "丙"} << QStringList{};
        QTest::newRow("array, with and without =")
            << QStringLiteral("inline constexpr BiText R[2] = {{\"x\", \"甲\"}, {\"y\", \"乙\"}};\n"
                              "inline constexpr BiText S[1]{{\"z\", \"丙\"}};")
            << QStringList{"snippet: R[0]", "snippet: R[1]", "snippet: S[0]"}
            << QStringList{"x", "y", "z"} << QStringList{"甲", "乙", "丙"} << QStringList{};
        QTest::newRow("another constant's name is no copy")
            << QStringLiteral("inline constexpr BiText T = PromptTitle;\n"
                              "inline constexpr BiText W = LinkText::Busy;\n"
                              "void f(const BiText &busy);")
            << QStringList{} << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("a form it cannot read is named")
            << QStringLiteral("inline constexpr BiText U = make(\"a\", \"b\");\n"
                              "inline constexpr BiText V{Other.en, \"b\"};")
            << QStringList{} << QStringList{} << QStringList{}
            << QStringList{"snippet: U", "snippet: V"};
    }
    void readerTakesEveryForm()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, places);
        QFETCH(QStringList, english);
        QFETCH(QStringList, chinese);
        QFETCH(QStringList, unread);
        QStringList notRead;
        const QList<Constant> found = readSnippet(source, notRead);
        QStringList gotPlaces, gotEn, gotZh;
        for (const Constant &c : found) {
            gotPlaces << c.place;
            gotEn << c.en;
            gotZh << c.zh;
        }
        QCOMPARE(gotPlaces, places);
        QCOMPARE(gotEn, english);
        QCOMPARE(gotZh, chinese);
        QCOMPARE(notRead, unread);
    }

    void everyConstantIsRead()
    {
        QStringList unread, headers;
        const QList<Constant> found = readTree(unread, headers);
        QVERIFY2(headers.size() >= 5, qPrintable(u"texts headers found: "_s + headers.join(u", ")));
        QVERIFY(found.size() >= 100);
        QVERIFY2(unread.isEmpty(), qPrintable(u"BiText constants the test cannot read:\n  "_s
                                              + unread.join(u"\n  ")));
    }

    // A copy (the same texts in both languages) is always reported; a text
    // one language shares with another constant's is reported unless it is
    // the same by nature.
    void noTextHeldTwice()
    {
        QStringList unread, headers;
        const QList<Constant> found = readTree(unread, headers);
        QMap<QPair<QString, QString>, QStringList> byPair;
        for (const Constant &c : found)
            byPair[{c.en, c.zh}].append(c.place);
        QMap<QString, QStringList> byEnglish, byChinese; // one entry per distinct pair
        QStringList twice;
        for (auto it = byPair.cbegin(); it != byPair.cend(); ++it) {
            if (it.value().size() > 1)
                twice << QStringLiteral("copy {\"%1\", \"%2\"} in %3")
                             .arg(it.key().first, it.key().second, it.value().join(u", "));
            if (!it.key().first.trimmed().isEmpty())
                byEnglish[it.key().first].append(it.value().first());
            if (!it.key().second.trimmed().isEmpty())
                byChinese[it.key().second].append(it.value().first());
        }
        for (auto it = byEnglish.cbegin(); it != byEnglish.cend(); ++it)
            if (it.value().size() > 1 && !listed(EnglishSameByNature, it.key()))
                twice << QStringLiteral("English \"%1\" in %2").arg(it.key(), it.value().join(u", "));
        for (auto it = byChinese.cbegin(); it != byChinese.cend(); ++it)
            if (it.value().size() > 1 && !listed(ChineseSameByNature, it.key()))
                twice << QStringLiteral("Chinese \"%1\" in %2").arg(it.key(), it.value().join(u", "));
        for (const QString &line : std::as_const(twice))
            qWarning().noquote() << line;
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("%1 text(s) held by more than one constant (listed above)")
                                                 .arg(twice.size())));
    }

    // A text listed as the same by nature that two constants no longer
    // share comes off its list.
    void everyTextSameByNatureIsStillShared()
    {
        QStringList unread, headers;
        const QList<Constant> found = readTree(unread, headers);
        const auto holders = [&](const char *text, bool english) {
            QSet<QString> others;
            for (const Constant &c : found)
                if ((english ? c.en : c.zh) == QString::fromUtf8(text))
                    others.insert(english ? c.zh : c.en);
            return others.size();
        };
        for (const SameByNature &s : EnglishSameByNature)
            QVERIFY2(holders(s.text, true) > 1, s.text);
        for (const SameByNature &s : ChineseSameByNature)
            QVERIFY2(holders(s.text, false) > 1, s.text);
    }
};

QTEST_GUILESS_MAIN(tst_SharedTexts)
#include "tst_sharedtexts.moc"
