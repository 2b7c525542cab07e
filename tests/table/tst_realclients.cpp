// Files Numivo exports, opened by a real spreadsheet program: Gnumeric's
// ssconvert (unpacked by tests/clients/fetch.sh) reads each one as a double
// click would, guessing its type with no options, and writes what it read
// in its own XML, where every cell is compared: numbers as numbers, text as
// text, nothing run as a formula. LibreOffice does the same with the
// workbooks when NUMIVO_SOFFICE names its soffice.
#include "core/Numbers.h"
#include "table/DataTable.h"
#include "table/TableExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

using namespace numivo;

namespace {

// Gnumeric's value types.
constexpr int GnumericNumber = 40, GnumericText = 60, GnumericFormula = -1;

struct ReadCell {
    int type = 0;
    QString value;
};
// By (row, column), both from 0, of the first sheet.
using ReadSheet = QMap<QPair<int, int>, ReadCell>;

// Runs ssconvert and reads its XML; the error text is empty on success.
ReadSheet ReadWithGnumeric(const QString &file, QString &error)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("lido.xml"));
    QProcess ssconvert;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_PT.UTF-8"));
    ssconvert.setProcessEnvironment(environment);
    ssconvert.start(QStringLiteral(NUMIVO_SSCONVERT), {QStringLiteral("-T"), QStringLiteral("Gnumeric_XmlIO:sax:0"), file, out});
    if (!ssconvert.waitForFinished(60000) || ssconvert.exitStatus() != QProcess::NormalExit
        || ssconvert.exitCode() != 0) {
        error = QStringLiteral("ssconvert failed: ") + QString::fromUtf8(ssconvert.readAllStandardError()).right(2000);
        return {};
    }
    QFile xml(out);
    if (!xml.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("ssconvert wrote nothing");
        return {};
    }
    ReadSheet sheet;
    QXmlStreamReader reader(&xml);
    int sheets = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"Sheet" && ++sheets > 1)
            break;
        if (reader.name() == u"Cell") {
            const auto attributes = reader.attributes();
            const int row = attributes.value(QStringLiteral("Row")).toInt(), column = attributes.value(QStringLiteral("Col")).toInt();
            ReadCell cell;
            cell.type = attributes.hasAttribute(QStringLiteral("ValueType")) ? attributes.value(QStringLiteral("ValueType")).toInt() : GnumericFormula;
            cell.value = reader.readElementText();
            sheet.insert({row, column}, cell);
        }
    }
    if (reader.hasError())
        error = reader.errorString();
    return sheet;
}

// Runs LibreOffice headless (NUMIVO_SOFFICE names its soffice) to convert the
// file to a flat OpenDocument spreadsheet, and reads its first sheet's
// cells: numbers by their value, texts by their paragraphs.
ReadSheet ReadWithLibreOffice(const QString &soffice, const QString &file, QString &error)
{
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_PT.UTF-8"));
    process.setProcessEnvironment(environment);
    const QStringList arguments = {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("perfil")),
                                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("fods"),
                                   QStringLiteral("--outdir"), dir.path(), file};
    // A new profile makes soffice.bin end with 81 once, asking to be started again.
    for (int run = 0; run < 2; ++run) {
        process.start(soffice, arguments);
        if (!process.waitForFinished(55000) || process.exitCode() != 81)
            break;
    }
    QFile fods(dir.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".fods")));
    if (!fods.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("soffice failed: ") + QString::fromUtf8(process.readAllStandardError()).right(2000);
        return {};
    }
    ReadSheet sheet;
    QXmlStreamReader reader(&fods);
    int tables = 0, row = -1, rowRepeat = 1, column = 0;
    auto count = [&reader](const char *name) {
        const int n = reader.attributes().value(QLatin1String(name)).toInt();
        return n > 0 ? n : 1;
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.qualifiedName();
        if (name == u"table:table" && ++tables > 1)
            break;
        if (name == u"table:table-row") {
            row += rowRepeat;
            rowRepeat = count("table:number-rows-repeated");
            column = 0;
        } else if (name == u"table:table-cell" || name == u"table:covered-table-cell") {
            const int repeat = count("table:number-columns-repeated");
            const QString type = reader.attributes().value(QLatin1String("office:value-type")).toString();
            const QString value = reader.attributes().value(QLatin1String("office:value")).toString();
            QString text;
            bool paragraph = false; // outside them, the file's own indentation
            while (!reader.atEnd() && !(reader.isEndElement() && reader.qualifiedName() == name)) {
                reader.readNext();
                if ((reader.isStartElement() || reader.isEndElement()) && reader.qualifiedName() == u"text:p")
                    paragraph = reader.isStartElement();
                else if (reader.isCharacters() && paragraph)
                    text += reader.text();
                else if (reader.isStartElement() && reader.qualifiedName() == u"text:s")
                    text += QString(count("text:c"), u' ');
                else if (reader.isStartElement() && reader.qualifiedName() == u"text:tab")
                    text += u'\t';
            }
            const ReadCell cell = type == u"float" ? ReadCell{GnumericNumber, value}
                                : type == u"string" ? ReadCell{GnumericText, text}
                                : type.isEmpty()    ? ReadCell{}
                                                    : ReadCell{GnumericFormula, text};
            for (int k = 0; k < repeat && cell.type != 0; ++k)
                sheet.insert({row, column + k}, cell);
            column += repeat;
        }
    }
    if (reader.hasError())
        error = reader.errorString();
    return sheet;
}

// What the table holds, every cell as Gnumeric must have read it: the
// titles and the rows up to the last value, nothing past them.
QString Differences(const DataTable &grid, const ReadSheet &sheet)
{
    QStringList out;
    ReadSheet left = sheet;
    for (int r = 0; r <= DataRows; ++r)
        for (int c = 1; c <= 3; ++c) {
            const QString text = grid.cell(c, r);
            const ReadCell read = left.take({r, c - 1});
            const QString where = QStringLiteral("(%1, %2) [%3]").arg(c).arg(r).arg(text);
            Extended number = 0;
            if (text.isEmpty()) {
                if (read.type != 0)
                    out << where + QStringLiteral(": read as [%1]").arg(read.value);
            } else if (r > 0 && TryStrToFloat(text, number)) {
                Extended readNumber = 0;
                if (read.type != GnumericNumber || !TryStrToFloat(QString(read.value).replace(u'.', u','), readNumber)
                    || FloatToStr(readNumber) != FloatToStr(number))
                    out << where + QStringLiteral(": read as type %1 [%2]").arg(read.type).arg(read.value);
            } else if (read.type != GnumericText || read.value != text) {
                out << where + QStringLiteral(": read as type %1 [%2]").arg(read.type).arg(read.value);
            }
        }
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        out << QStringLiteral("more: row %1, column %2 [%3]").arg(it.key().first).arg(it.key().second).arg(it->value);
    return out.join(u"; ");
}

// A class list as teachers keep one: accents, quotes, separators, texts that
// a spreadsheet would run as formulas, numbers of every shape, gaps, and the
// last of the 200 rows.
void FillClassList(DataTable &grid)
{
    grid.writeHeadings();
    const QStringList titles = {QStringLiteral("Aluno"), QStringLiteral("Nota final"), QStringLiteral("Observações")};
    const QList<QStringList> rows = {
        {"Ana Sofia", "12,5", "faltou; justificou"},
        {"João \"Zé\"", "-3", "=SOMA(A1:A3)"},
        {"Inês, a nova", "1E3", "-x"},
        {"", "0,001", "@nota"},
        {"Rui", "1234567,25", "€ ç ‰ «sim»"},
        {"Eva", "", "+ 7 dias"},
        {"Maria", "007", "'citação'"},
        {"2024", "-0,5", "3.º período"},
    };
    for (int c = 1; c <= 3; ++c)
        grid.setCell(c, 0, titles[c - 1]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= 3; ++c)
            grid.setCell(c, r + 1, rows[r][c - 1]);
    grid.setCell(1, 200, QStringLiteral("último"));
    grid.setCell(2, 200, QStringLiteral("2,5E-7"));
}

} // namespace

class TestRealClients : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral(NUMIVO_SSCONVERT)),
                 "Gnumeric's ssconvert is missing: run make deps (tests/clients/fetch.sh)");
    }

    void gnumericReadsTheExport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tab-separated text") << "turma.tsv";
        QTest::newRow("tab-separated text as .txt") << "turma.txt";
        QTest::newRow("Excel workbook") << "turma.xlsx";
        QTest::newRow("OpenDocument spreadsheet") << "turma.ods";
    }
    void gnumericReadsTheExport()
    {
        QFETCH(QString, name);
        checkExport(name, [](const QString &file, QString &error) { return ReadWithGnumeric(file, error); });
    }

    // The same with LibreOffice, when NUMIVO_SOFFICE names its soffice (it is
    // not installed for the tests: its packages bring fonts).
    void libreOfficeReadsTheExport_data() { gnumericReadsTheExport_data(); }
    void libreOfficeReadsTheExport()
    {
        const QString soffice = qEnvironmentVariable("NUMIVO_SOFFICE");
        if (soffice.isEmpty())
            QSKIP("NUMIVO_SOFFICE names no LibreOffice");
        QFETCH(QString, name);
        if (!name.endsWith(u".xlsx") && !name.endsWith(u".ods"))
            QSKIP("LibreOffice reads text files through its text import box");
        checkExport(name, [&soffice](const QString &file, QString &error) {
            return ReadWithLibreOffice(soffice, file, error);
        });
    }

private:
    // The class list exported to `name`, read by a client, compared.
    void checkExport(const QString &name, const std::function<ReadSheet(const QString &, QString &)> &read)
    {
        DataTable grid;
        FillClassList(grid);
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        ExportTableFile(grid, file);
        QString error;
        const ReadSheet sheet = read(file, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(Differences(grid, sheet), QString());
    }
};

QTEST_GUILESS_MAIN(TestRealClients)
#include "tst_realclients.moc"
