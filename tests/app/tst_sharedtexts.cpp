// Every text stands once: no two pairs of texts (English, Chinese) anywhere
// in the program's sources (every .h and .cpp of its folders) hold the same
// English or the same Chinese, so a text several windows show is one shared
// constant and a change to it reaches them all. A pair is read where a
// BiText is declared (`constexpr` or `const BiText Name{...}`), built in an
// expression (`BiText{"..", ".."}`), or written as a brace pair of literals
// whose second holds a character beyond ASCII (a table's entry, a member's
// default). The sources are read from the tree, so a pair added anywhere is
// checked without a change here. A few texts are the same by nature; each
// is listed with its reason.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QtTest>

#ifndef ZQ_SOURCE_DIR
#error "ZQ_SOURCE_DIR names the source tree"
#endif

using namespace Qt::StringLiterals;

namespace {

struct Constant {
    // file: Namespace::Name, or Name[i] for an array's entry, for a named
    // declaration; file:line for a pair in an expression or a table
    QString place;
    QString en;
    QString zh;
};

struct Token {
    enum Kind { Word, String, Punct } kind;
    QString text;
    int line;
};

// The source's words, string literals (escapes read, adjacent literals kept
// apart for the reader to join; a prefix u8, u, U or L and a suffix _s or
// _L1 dropped) and punctuation; comments, character literals and
// preprocessor lines are skipped.
QList<Token> tokens(const QString &source)
{
    QList<Token> out;
    const qsizetype n = source.size();
    qsizetype i = 0;
    int line = 1;
    bool lineStart = true;
    // Reads a quoted literal from its opening quote; returns its text.
    const auto quoted = [&](QChar quote) {
        QString text;
        ++i;
        while (i < n && source[i] != quote && source[i] != u'\n') {
            if (source[i] == u'\\' && i + 1 < n) {
                const QChar e = source[++i];
                text += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
            } else {
                text += source[i];
            }
            ++i;
        }
        ++i;
        return text;
    };
    while (i < n) {
        const QChar c = source[i];
        if (c == u'\n') {
            lineStart = true;
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (lineStart && c == u'#') {
            // A directive, with its continued lines.
            while (i < n && source[i] != u'\n') {
                if (source[i] == u'\\' && i + 1 < n && source[i + 1] == u'\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
        } else if (source.mid(i, 2) == u"//") {
            while (i < n && source[i] != u'\n')
                ++i;
        } else if (source.mid(i, 2) == u"/*") {
            const qsizetype end = source.indexOf(u"*/", i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(QStringView(source).mid(i, stop - i).count(u'\n'));
            i = stop;
        } else if (c == u'"') {
            const int at = line;
            const QString text = quoted(u'"');
            for (QLatin1StringView suffix : {"_s"_L1, "_L1"_L1})
                if (QStringView(source).mid(i).startsWith(suffix)
                    && !(i + suffix.size() < n
                         && (source[i + suffix.size()].isLetterOrNumber()
                             || source[i + suffix.size()] == u'_')))
                    i += suffix.size();
            out.append({Token::String, text, at});
            lineStart = false;
        } else if (c == u'\'') {
            quoted(u'\'');
            lineStart = false;
        } else if (c.isLetterOrNumber() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (source[i].isLetterOrNumber() || source[i] == u'_'
                             || (c.isDigit() && source[i] == u'\'')))
                ++i;
            const QString word = source.mid(start, i - start);
            const bool prefix = i < n && source[i] == u'"'
                                && (word == u"u8" || word == u"u" || word == u"U" || word == u"L");
            if (!prefix)
                out.append({Token::Word, word, line});
            lineStart = false;
        } else {
            out.append({Token::Punct, QString(c), line});
            ++i;
            lineStart = false;
        }
    }
    return out;
}

bool beyondAscii(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7f; });
}

class Reader {
public:
    Reader(const QString &file, const QString &source) : file(file), toks(tokens(source)) {}

    // Every BiText declared with its two texts; a declaration that is
    // neither a pair of texts, an array of pairs nor another constant's name
    // goes into `unread`. Then every other pair of texts: one built as a
    // BiText in an expression, or a brace pair of literals whose second text
    // reaches beyond ASCII.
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
                readLoosePair(found);
                ++depth;
            } else if (isPunct(pos, u"}")) {
                --depth;
                if (!braceDepthAtNamespace.isEmpty() && braceDepthAtNamespace.last() == depth) {
                    braceDepthAtNamespace.removeLast();
                    namespaces.removeLast();
                }
            } else if (t.kind == Token::Word && t.text == u"BiText" && pos + 1 < toks.size()
                       && toks[pos + 1].kind == Token::Word && isDeclaration(pos)
                       && !isPunct(pos + 2, u"(")) { // a function that returns one is none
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
    // `constexpr BiText Name` or `const BiText Name` (a constant, or a table
    // of them), not a use of the type in a parameter or a member.
    bool isDeclaration(qsizetype at) const
    {
        return at > 0 && toks[at - 1].kind == Token::Word
               && (toks[at - 1].text == u"constexpr" || toks[at - 1].text == u"const");
    }

    // A pair of texts at the brace `pos` stands on, outside a declaration:
    // taken when a BiText is built there or its second text reaches beyond
    // ASCII (a pair of plain ASCII words, such as two list items or two
    // object names, is no text of the two languages). pos stays.
    void readLoosePair(QList<Constant> &found)
    {
        const qsizetype brace = pos;
        const bool built = brace > 0 && toks[brace - 1].kind == Token::Word
                           && toks[brace - 1].text == u"BiText";
        Constant c{QStringLiteral("%1:%2").arg(file).arg(toks[brace].line), {}, {}};
        if (readPair(c) && (built || beyondAscii(c.zh)) && !(c.en.isEmpty() && c.zh.isEmpty()))
            found.append(c);
        pos = brace;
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
    // Adjacent literals, each bare or wrapped as QStringLiteral("..") or
    // QLatin1String("..").
    bool readLiterals(QString &text)
    {
        bool any = false;
        for (;;) {
            if (pos < toks.size() && toks[pos].kind == Token::String) {
                text += toks[pos++].text;
            } else if (pos + 3 < toks.size() && toks[pos].kind == Token::Word
                       && (toks[pos].text == u"QStringLiteral" || toks[pos].text == u"QLatin1String")
                       && isPunct(pos + 1, u"(") && toks[pos + 2].kind == Token::String) {
                const qsizetype start = pos;
                pos += 2;
                QString inner;
                while (pos < toks.size() && toks[pos].kind == Token::String)
                    inner += toks[pos++].text;
                if (!isPunct(pos, u")")) {
                    pos = start;
                    return any;
                }
                ++pos;
                text += inner;
            } else {
                return any;
            }
            any = true;
        }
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

// Texts in one language that pairs with another text in the other language
// hold by nature, each with its reason; where the radio's own software spells
// the other language apart for two controls or boxes, both spellings stay.
// A pair whose texts are the same as another's in both languages is a copy
// and is never listed.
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
    {"Confirm", "the radio's software spells the Chinese apart: 确 定 (port setup, model "
                "selection), 确  定 (the file dialogs), 确定 (About)"},
    {"Cancel", "the radio's software spells the Chinese apart: 取 消 (port setup, model "
               "selection), 取  消 (the file dialogs), 取消 (the message boxes, the whole-radio "
               "read and write)"},
    {"Inspection", "a DTMF code's label (巡 查 码) and the control right's name (巡查)"},
    {"Monitor", "a DTMF code's label (监 听 码) and the control right's name (监听)"},
    {"Stun", "a DTMF code's label (遥 晕 码) and the control right's name (遥晕)"},
    {"Kill", "a DTMF code's label (遥 毙 码) and the control right's name (遥毙)"},
    {"Revive", "a DTMF code's label (开 机 码) and the control right's name (开机)"},
    {"Complete reading the data from transceiver.",
     "the alignment editor's read box says it in English as the others do; its Chinese names the "
     "alignment data"},
    {"Read optional parameters in gear. ",
     "the alignment editor's status texts are the option editor's in English; their Chinese "
     "names each editor's data"},
    {"Complete writing optional parameters ",
     "the alignment editor's status texts are the option editor's in English; their Chinese "
     "names each editor's data"},
    {"Complete writing optional parameters to the transceiver.",
     "the alignment editor's write box is the option editor's in English; its Chinese names the "
     "alignment data"},
};
const SameByNature ChineseSameByNature[] = {
    {"操作提示", "the message boxes' titles differ in English in a capital or a closing quote"},
    {"通讯端口打开错误，请正确设置通讯端口 ！",
     "the port-open error's and the port error's English differ; their Chinese is one"},
    {"正在进行读写操作,请勿关窗口 ！,",
     "the Close button's and the close box's refusals differ in English by one blank"},
    {"确定", "the About window's button says Confirm in English, a message box's OK"},
    {"从对讲机中读取数据完毕 ！",
     "the whole read's and the channel read's box say \"Complete reading data from the "
     "transceiver.\", the others' \"Complete reading the data from transceiver.\""},
    {"向对讲机写入数据完毕 ！",
     "the whole write's box says \"Complete Written\", the channel write's \"Complete writing\""},
    {"正在写入  ", "the channel write's progress says \"Writeing\" in English, the others' \"Writing\""},
    {"建议不要修改系统默认的文件后缀名！",
     "the save dialogs' suffix warning ends in English in \" ！\" or in a point"},
    {"调整参数写入完毕 ！",
     "the alignment write's box and its status line differ in English, not in Chinese"},
};

template <size_t N>
bool listed(const SameByNature (&table)[N], const QString &text)
{
    return std::any_of(std::begin(table), std::end(table),
                       [&](const SameByNature &s) { return text == QString::fromUtf8(s.text); });
}

// The program's folders, each read whole: every header and every source.
const char *const ProgramFolders[] = {"platform", "memory",     "link",      "linkwindows",
                                      "channels", "options",    "signalling", "alignment",
                                      "shell",    "app"};

QList<Constant> readTree(QStringList &unread, QStringList &files)
{
    QList<Constant> found;
    const QDir root(QStringLiteral(ZQ_SOURCE_DIR));
    for (const char *folder : ProgramFolders) {
        const QDir dir(root.filePath(QLatin1String(folder)));
        const QStringList filters{QStringLiteral("*.h"), QStringLiteral("*.cpp")};
        for (const QString &name : dir.entryList(filters, QDir::Files, QDir::Name)) {
            const QString shown = QLatin1String(folder) + u'/' + name;
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) {
                unread.append(shown + QStringLiteral(": cannot be opened"));
                continue;
            }
            files.append(shown);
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
        QTest::newRow("a const table of BiText")
            << QStringLiteral("const BiText T[] = {\n    {\"a\", \"甲\"},\n    {\"b\", \"乙\"},\n};")
            << QStringList{"snippet: T[0]", "snippet: T[1]"} << QStringList{"a", "b"}
            << QStringList{"甲", "乙"} << QStringList{};
        QTest::newRow("a BiText built in an expression, by its line")
            << QStringLiteral("void f()\n{\n    show(BiText{\"Stop\", \"Stop\"});\n}")
            << QStringList{"snippet:3"} << QStringList{"Stop"} << QStringList{"Stop"}
            << QStringList{};
        QTest::newRow("pairs in a table and a member's default, not ASCII pairs")
            << QStringLiteral("const Row rows[] = {\n    {\"Label1\", {\"Band\", \"频段\"}},\n"
                              "    {\"HIGH\", \"LOW\"}, {\"\", \"\"}};\n"
                              "struct S {\n    BiText busy{\"Busy\",\n                \"忙\"};\n};")
            << QStringList{"snippet:2", "snippet:5"} << QStringList{"Band", "Busy"}
            << QStringList{"频段", "忙"} << QStringList{};
        QTest::newRow("wrapped, prefixed and suffixed literals")
            << QStringLiteral("auto a = {QStringLiteral(\"a\" \"b\"), u\"乙\"_s};\n"
                              "auto b = {u8\"c\", QLatin1String(\"丁\")};")
            << QStringList{"snippet:1", "snippet:2"} << QStringList{"ab", "c"}
            << QStringList{"乙", "丁"} << QStringList{};
        QTest::newRow("a quote in a character literal, three texts, a directive")
            << QStringLiteral("#define X \\\n    {\"d\", \"丁\"}\n"
                              "char q = '\"'; char e = '\\'';\n"
                              "const char *t[] = {\"x\", \"甲\", \"y\"};\n"
                              "/* {\"no\",\n \"否\"} */ auto p = {\"z\", \"乙\"};")
            << QStringList{"snippet:6"} << QStringList{"z"} << QStringList{"乙"} << QStringList{};
        QTest::newRow("a function that builds a BiText is no constant")
            << QStringLiteral("constexpr BiText zhOnly(const char *t) { return BiText{t, t}; }")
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
        QStringList unread, files;
        const QList<Constant> found = readTree(unread, files);
        // Every folder is read, its sources as well as its headers.
        for (const char *folder : ProgramFolders)
            for (const char *kind : {".h", ".cpp"})
                QVERIFY2(std::any_of(files.cbegin(), files.cend(),
                                     [&](const QString &f) {
                                         return f.startsWith(QLatin1String(folder) + u'/')
                                                && f.endsWith(QLatin1String(kind));
                                     }),
                         qPrintable(QStringLiteral("no %1 file read in %2").arg(kind, folder)));
        QVERIFY(found.size() >= 300);
        QVERIFY2(unread.isEmpty(), qPrintable(u"BiText constants the test cannot read:\n  "_s
                                              + unread.join(u"\n  ")));
    }

    // A copy (the same texts in both languages) is always reported; a text
    // one language shares with another constant's is reported unless it is
    // the same by nature.
    void noTextHeldTwice()
    {
        QStringList unread, files;
        const QList<Constant> found = readTree(unread, files);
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
        QStringList unread, files;
        const QList<Constant> found = readTree(unread, files);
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
