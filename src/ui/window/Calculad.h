#pragma once
// Main window TForm1: the pocket calculator, and in the graphic mode the data
// table, the statistics and chart buttons, the chart and the information panel.
#include "calc/Calculator.h"
#include "table/DataTable.h"
#include "table/FileStamp.h"
#include "ui/widgets/ChartImage.h"
#include "ui/platform/Feedback.h"
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QPair>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>

class QMenu;
class QAction;
class QLabel;
class QGroupBox;
class QCheckBox;
class QPlainTextEdit;
class QPrintDialog;
class QSessionManager;
class QTimer;
class TDataGrid;
class TAmpliar;
class TVerTabela;

namespace numivo {
class TableHistory;
class RecoveryFile;
struct LeftTable;
class SpeedButton;
class Bevel;
class RoundSquare;
class ClickLabel;
class AnimatedPicture;
struct ChartResult;
struct StatResult;
struct RegressionChart;
enum class QuartileRule;
struct PasteBlock;
struct GroupingData;
struct DataFileContents;
class ChartDrawing;
class Announcer;
class Visor;
class SoundOutput;
} // namespace numivo

// The caption of the default error report and the program's name.
inline const QString ApplicationTitle = QStringLiteral("Calculadora");

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Runs a handler; any error that escapes it goes to the default error report.
    void RunGuarded(const std::function<void()> &handler);
    // A new item at the end of `menu`, its objectName() `name`, that runs
    // `handler` through RunGuarded.
    QAction *AddMenuCommand(QMenu *menu, const char *name, const QString &caption, void (TForm1::*handler)(),
                            const QKeySequence &shortcut = {});

    quint8 GridHasFocus = 0;
    quint8 GraphicMode = 0;

    // Area below the menu bar in each mode. The Standard one ends a margin
    // below the keypad, where "Informações" begins.
    static constexpr QSize StandardClientSize{216, 207};
    static constexpr QSize GraphicClientSize{653, 365};

    // ---- calculator and reporting ----
    numivo::Calculator &calculator() { return m_calculator; }
    // Beeps of every subsystem go through here; nullptr restores the system beep.
    void setBeeper(numivo::Beeper *beeper);
    numivo::Beeper &beeper() { return m_beeperProxy; }
    numivo::InfoPanel &infoPanel() { return m_infoPanel; }
    void ScrollInfoToEnd();
    // An analysis command's result in view: take PanelLineCount() before it
    // writes, then ShowResultStart() puts the first line it wrote at the
    // panel's top with the caret on it (nothing written: nothing moves).
    int PanelLineCount() const;
    void ShowResultStart(int firstLine);
    // Shows the engine's three texts on the display labels.
    void RefreshDisplay();

    // ---- chart picture ----
    QImage ChartBitmap; // first content of the chart picture
    void EmptyChartPicture();
    void SetChartPicture(const QImage &picture);
    // What the chart picture holds; null when it is empty.
    QImage ChartPicture() const;

    // ---- controls (objectName = member name) ----
    numivo::Bevel *Bevel1 = nullptr;
    numivo::Bevel *Bevel2 = nullptr;
    numivo::Bevel *Bevel3 = nullptr;
    QLabel *Label1 = nullptr; // upper display line
    QLabel *Label2 = nullptr; // lower display line
    QLabel *Label3 = nullptr; // operator indicator
    numivo::RoundSquare *Shape1 = nullptr;
    numivo::ClickLabel *Label4 = nullptr; // "OFF"
    QLabel *Label5 = nullptr;             // "Informações"
    QPlainTextEdit *RichEdit1 = nullptr;
    numivo::ChartImage *Image1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    numivo::AnimatedPicture *GIFImage1 = nullptr;
    numivo::ClickLabel *GIFImage2 = nullptr;
    numivo::SpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                        *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                        *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr,
                        *SpeedButton10 = nullptr, *SpeedButton11 = nullptr, *SpeedButton12 = nullptr,
                        *SpeedButton13 = nullptr, *SpeedButton14 = nullptr, *SpeedButton15 = nullptr,
                        *SpeedButton16 = nullptr, *SpeedButton17 = nullptr, *SpeedButton18 = nullptr,
                        *SpeedButton19 = nullptr, *SpeedButton20 = nullptr, *SpeedButton21 = nullptr,
                        *SpeedButton22 = nullptr, *SpeedButton24 = nullptr, *SpeedButton26 = nullptr,
                        *SpeedButton27 = nullptr, *SpeedButton28 = nullptr, *SpeedButton30 = nullptr,
                        *SpeedButton31 = nullptr, *SpeedButton32 = nullptr, *SpeedButton33 = nullptr,
                        *SpeedButton34 = nullptr, *SpeedButton35 = nullptr, *SpeedButton36 = nullptr,
                        *SpeedButton37 = nullptr, *SpeedButton38 = nullptr, *SpeedButton39 = nullptr;

    // ---- main menu MainMenu1 ----
    QMenu *Ficheiro1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Abrir1 = nullptr;
    QAction *Gravar1 = nullptr;
    QAction *Imprimir1 = nullptr;
    QAction *FecharOFF1 = nullptr;
    QMenu *Calculadora1 = nullptr;
    QAction *Standard1 = nullptr;
    QAction *Grfica1 = nullptr;
    QAction *Nomearcolunas1 = nullptr;

    // ---- handlers of the window, the modes and the keypad ----
    void FormCreate();
    void FormActivate();
    void SpeedButton19Click(); // mode toggle
    void Standard1Click();
    void Grfica1Click();
    void Shape1MouseUp();
    void Label4MouseUp();
    void FecharOFF1Click();
    void GIFImage2Click();
    // A typed character; true when the calculator took (and swallowed) it.
    bool FormKeyPress(QChar key);
    // A key going down; true when it was handled (Ctrl+O).
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton18Click();
    void SpeedButton20Click();
    void SpeedButton21Click();
    void SpeedButton28Click();

    // ---- data table (Calculad_table.cpp) ----
    numivo::DataTable table;       // what Grid shows
    numivo::DataTable StringGrid1; // hidden backup of "Apagar coluna"
    TDataGrid *Grid = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Copiarvaloresparaoclipboard1 = nullptr; // "&Repor os últimos valores"
    QAction *CopiarparaoClipboard1 = nullptr;
    QAction *Somadascolunas1 = nullptr;              // invisible
    QString SaveFileName; // remembered by the file dialogs
    QString OpenFileName;

    // Creates Grid, PopupMenu2 and connects them; called once by the constructor.
    void CreateTableControls();
    void Novo1Click();
    void Abrir1Click();
    void Gravar1Click();
    void Nomearcolunas1Click();
    void SpeedButton26Click();
    void Copiarvaloresparaoclipboard1Click();
    void CopiarparaoClipboard1Click();
    void GridEnter();
    void GridExit();
    void GridMouseUp(const QPoint &pos);
    void GridMenuKey(); // PopupMenu2 from the keyboard, at the current cell
    // A data file named on the command line: opened as "Ficheiro > Abrir" opens
    // it, in the graphic mode, once the first activation has set the window up.
    void OpenAtStart(const QString &path);
    void OpenNamedDataFile(const QString &path);
    // Opens it as one undo step, without asking.
    void OpenTableFile(const QString &path);

    // ---- unsaved changes, undo and recovery (Calculad_history.cpp) ----
    // Every change to the table goes through History, as one undo step.
    std::unique_ptr<numivo::TableHistory> History;
    QMenu *Editar1 = nullptr; // graphic mode only
    QAction *Anular1 = nullptr;
    QAction *Refazer1 = nullptr;
    // Writes the recovery file a pause after the last change, never while a key is handled.
    QTimer *RecoveryTimer = nullptr;
    static constexpr int RecoveryDelay = 500; // ms, the pause of numivo::RecoveryWait

    // Creates History, the "Editar" menu and the recovery timer; called once by the constructor.
    void CreateHistoryControls();
    void Anular1Click();
    void Refazer1Click();
    // With unsaved changes, asks whether to save them before `doing` (as in
    // "Gravar antes de fechar?"). True when the command may go on: saved,
    // "Não gravar", or nothing to save.
    bool AskToSaveChanges(const QString &doing);
    // "&Gravar": asks for the name, and before replacing another file or the
    // table's own file changed by another program; true only when the file
    // was written.
    bool SaveTable();
    // "Gravar" of the unsaved-changes question: straight to the table's own
    // data file, when it has one (asking only if another program changed it).
    bool SaveTableToItsFile();
    bool WriteTableTo(const QString &name);
    // Another program changed the table's own file since it was opened or saved here.
    enum class OwnFileAnswer { Overwrite, OtherName, Cancel };
    OwnFileAnswer MayOverwriteOwnFile(const QString &name);
    // What each file held when this program last read or wrote it.
    numivo::FileStamp KnownStamp(const QString &path) const;
    void KeepStamp(const QString &path, const numivo::FileStamp &stamp);
    // The window's caption names the table's file.
    void ShowFileCaption();
    void UpdateUndoItems();
    // The recovery file follows the table: written while it has unsaved changes, removed otherwise.
    void WriteRecovery();
    void RemoveRecovery();
    // At start, once the window is up: the tables left by programs that did not end normally.
    void OfferRecovery();
    // One of them, `more` still to come after it.
    void OfferLeftTable(const numivo::LeftTable &left, int more);
    // The desktop session is ending: false when the user chose to stay.
    bool SessionMayEnd(bool mayAsk);
    void CommitDataRequest(QSessionManager &manager);
    // The question was answered for the end that follows: the closing asks no more.
    void LeaveWithoutAsking();

    // ---- printed report (Calculad_print.cpp) ----
    // Made on first use, as looking for printers takes time; its printer keeps
    // the user's choice for later jobs.
    QPrintDialog *PrintDialog1 = nullptr;
    void Imprimir1Click();
    // What kept the report from printing, in a box captioned "Calculadora".
    void ShowPrintRefusal(const QString &message);

    // ---- charts (Calculad_charts.cpp) ----
    // Chart the coordinates toggle redraws: 1 scatter plot, 2 line chart,
    // 3 scatter plot with its regression line.
    quint8 LastChart = 0;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copiarogrficoparaoclipboard1 = nullptr;
    QAction *N4 = nullptr;
    QAction *Grficocomcoordenadas1 = nullptr; // the coordinates toggle

    // Creates PopupMenu1 and connects the chart controls; called once by the constructor.
    void CreateChartControls();
    // The ticks of CheckBox1 to CheckBox3 under "Gráficos" (numivo::ColumnTicks).
    std::array<bool, 3> ChartTicks() const;
    // A chart that passed its checks: its picture and description, then the panel's end.
    void ShowChart(const numivo::ChartResult &chart);
    void Image1MouseUp(Qt::MouseButton button, const QPoint &pos);
    void SpeedButton35Click(); // "Apagar gráfico"
    void SpeedButton30Click(); // "Limpar informações"
    void Copiarogrficoparaoclipboard1Click();
    void SpeedButton31Click(); // bar chart
    void SpeedButton34Click(); // histogram
    void SpeedButton32Click(); // line chart
    void SpeedButton33Click(); // scatter plot
    // Redraws the last line chart or scatter plot with or without coordinates.
    void Grficocomcoordenadas1Click();
    // Each sets LastChart and offers the other form on the toggle, also when
    // the columns are then refused.
    void DrawLineChart(int WithCoordinates);
    void DrawScatterPlot(int WithCoordinates);
    // Enables the toggle and offers the other form than `WithCoordinates`.
    void OfferCoordinates(int WithCoordinates);

    // ---- correlation and regression (Calculad_regression.cpp) ----
    QAction *Correlaoeretaderegresso1 = nullptr;
    QAction *Estimaryparaoxdovisor1 = nullptr;
    QAction *Resduos1 = nullptr; // "Resíd&uos": the table and the plot of the residuals
    // The last line computed and the columns' texts it holds for; null once
    // a run was refused.
    std::shared_ptr<numivo::RegressionChart> LastRegression;
    // Adds the two items to the analysis menu; called once when it is made.
    void CreateRegressionItems(QMenu *menu);
    void Correlaoeretaderegresso1Click();
    void Estimaryparaoxdovisor1Click();
    void Resduos1Click();
    // Sets LastChart to 3 and offers the other form on the toggle, also when
    // the columns are then refused.
    // `coordinatesOnly`: the toggle redraws the same line, so its block is not written again.
    void DrawRegression(int WithCoordinates, bool coordinatesOnly = false);

    // ---- exchange with spreadsheets and documents (Calculad_exchange.cpp) ----
    QAction *ImportarCSV1 = nullptr;      // "Importar CSV…" in Ficheiro, graphic mode only
    QAction *Importarfolhadeclculo1 = nullptr; // "Importar folha de cálculo…"
    QAction *ExportarCSV1 = nullptr;      // "Exportar para folha de cálculo…"
    QAction *Colar1 = nullptr;            // "Colar" in PopupMenu2
    QAction *Gravargrficocomo1 = nullptr; // "Gravar gráfico como…" in PopupMenu1
    QString CsvImportFileName; // remembered by the dialogs
    QString CsvExportFileName;
    QString ChartFileName;

    // Creates the items and accepts dropped files; called once by the constructor.
    void CreateExchangeControls();
    // The items that only the graphic mode shows.
    void ShowExchangeItems(bool graphic);
    void Colar1Click();
    void ImportarCSV1Click();
    void Importarfolhadeclculo1Click();
    void ExportarCSV1Click();
    void Gravargrficocomo1Click();
    // The one place a pasted block changes the table: the block's cells with
    // its top-left one at (column, row), which PasteRefusal has let through.
    void ApplyPastedBlock(const numivo::PasteBlock &block, int column, int row);
    // The one place an imported file replaces the table, after it was read
    // and checked in full, as "Abrir" replaces it.
    void ApplyImportedTable(const numivo::DataFileContents &contents, const QString &path,
                            const QString &change = QStringLiteral("importação do ficheiro CSV"));
    // A CSV file or a spreadsheet (the file's first bytes tell), its sheet
    // chosen when it has several.
    void ImportNamedFile(const QString &path);
    // The sheet to import, from 0; -1 when the user cancels.
    int ChooseSheet(const QString &fileName, const QStringList &sheets);
    // A file dropped on the window: a data file, a CSV file or a spreadsheet
    // opens, in the graphic mode; anything else is refused with a panel line.
    void DropFiles(const QList<QUrl> &urls);
    // The drawing of the chart on screen, for its SVG file; the key is the
    // picture's, so a picture set another way is not taken for it.
    std::shared_ptr<const numivo::ChartDrawing> ShownChartDrawing;
    qint64 ShownChartKey = 0;

    // ---- exploring the chart: its sound and its table (Calculad_exploration.cpp) ----
    QAction *Ouviroogrfico1 = nullptr; // "&Ouvir o gráfico" in PopupMenu1
    QAction *Vercomotabela1 = nullptr; // "Ver como &tabela" in PopupMenu1
    // The same commands in "&Gráficos", with the picture's focus.
    QAction *Explorarogrfico1 = nullptr; // "E&xplorar o gráfico"
    QAction *Ouvirogrfico2 = nullptr;    // "&Ouvir o gráfico"
    QAction *Vercomotabela2 = nullptr;   // "Ver como &tabela"
    TVerTabela *VerTabela = nullptr;   // made when first asked for
    // Creates the items and connects the picture's keys; called once by the constructor.
    void CreateExplorationControls();
    // The whole chart as sound (also Space or O on the picture).
    void Ouviroogrfico1Click();
    void Vercomotabela1Click();
    // Focus on the picture, where its keys explore it.
    void Explorarogrfico1Click();
    // An element explored by a key sounds its tone.
    void ChartElementChosen(int index);
    // Escape on the picture, a new chart, an emptied picture.
    void StopChartSound();
    // The sound output, made on the first sound.
    numivo::SoundOutput *SoundOut();
    numivo::SoundOutput *m_sound = nullptr;
    bool m_listening = false; // the sound asked for is the whole chart

    // ---- statistics (Calculad_stats.cpp) ----
    qint8 ColumnChoice = 0; // column of the one-column standard deviation
    // Connects the statistics buttons and the totals item; called once by the constructor.
    void CreateStatsControls();
    void SpeedButton24Click(); // mean
    void SpeedButton22Click(); // median
    void SpeedButton37Click(); // mean of a frequency table
    void SpeedButton38Click(); // median of a frequency table
    void SpeedButton27Click(); // standard deviation
    void SpeedButton36Click(); // sort
    void SpeedButton39Click(); // column totals
    void Somadascolunas1Click();
    // A statistic's result on the display, or its message box; a screen
    // reader hears the result after `spokenName` ("Média: 7,5").
    void ShowStatResult(const numivo::StatResult &result, const QString &spokenName = QString());
    // "Seleccione", made on first use: its selection code.
    int ChooseColumns();

    // ---- one-variable analysis (Calculad_analysis.cpp) ----
    QMenu *Anlise1 = nullptr; // "&Análise", after "Calculadora", graphic mode only
    // Creates the menu; called by CreateMenus once "Calculadora" is there.
    void CreateAnalysisMenu();
    // The menu shows in the graphic mode and hides in the Standard one.
    void ShowAnalysisMenu(bool graphic);
    QAction *Resumoestatstico1 = nullptr;
    QAction *Tabeladefrequncias1 = nullptr;
    QAction *Diagramadeextremosequartis1 = nullptr;
    QAction *Grficocircular1 = nullptr;
    QAction *Quartisregradasmetades1 = nullptr; // the two rules, exclusive
    QAction *Quartispercentis1 = nullptr;
    void Resumoestatstico1Click();           // summary, through "Seleccione"
    void Tabeladefrequncias1Click();         // frequency table, through "Seleccione"
    void Diagramadeextremosequartis1Click(); // box plot of the ticked columns
    void Grficocircular1Click();             // pie chart of the ticked columns
    void Quartisregradasmetades1Click();
    void Quartispercentis1Click();
    // The box plot of a frequency table and the outliers choice (Calculad_boxplot.cpp).
    QAction *Extremosequartistabeladefrequncias1 = nullptr;
    QAction *Assinalarvaloresatpicos1 = nullptr; // checkable, kept in the settings
    void CreateBoxPlotItems(QMenu *menu);
    void Extremosequartistabeladefrequncias1Click(); // through "Seleccione"
    void Assinalarvaloresatpicos1Click();
    bool OutliersChosen() const;
    // The rule kept in the settings (the halves when none is), and keeping one.
    numivo::QuartileRule QuartileRuleChosen() const;
    void ChooseQuartileRule(numivo::QuartileRule rule);
    // "Mostrar os cálculos": the working tables follow the summary and the
    // regression line; kept in the settings (off when none is).
    QAction *Mostrarosclculos1 = nullptr;
    void Mostrarosclculos1Click();
    bool ShowWorkingChosen() const;
    // "Ampliar informações" (F7): the panel in a larger window, made on first use.
    QAction *Ampliarinformaes1 = nullptr;
    TAmpliar *Ampliar = nullptr;
    void Ampliarinformaes1Click();

    // Tab stops that line up the tables the panel holds, in its font.
    void AlignPanelColumns();

    // ---- data in classes, stem-and-leaf and dot plot (Calculad_classes.cpp) ----
    QAction *Tabeladeclasses1 = nullptr;
    QAction *Polgonodefrequnciasacumuladas1 = nullptr;
    QAction *Diagramadecauleefolhas1 = nullptr;
    QAction *Diagramadepontos1 = nullptr;
    // Adds the items to the analysis menu; called once when it is made.
    void CreateClassesItems(QMenu *menu);
    void Tabeladeclasses1Click(); // grouped table, through "Seleccione" and "Classes"
    void Polgonodefrequnciasacumuladas1Click(); // ogive of the ticked columns, through "Classes"
    void Diagramadecauleefolhas1Click();        // stem-and-leaf, through "Seleccione"
    void Diagramadepontos1Click();              // dot plot of the ticked columns
    // The classes dialog for these data; its ClassChoice result.
    int ChooseClasses(const numivo::GroupingData &data);

    // ---- keyboard reach and speech (Calculad_access.cpp) ----
    // The display as one control: Tab reaches it, a screen reader reads its value.
    numivo::Visor *Visor = nullptr;
    // Spoken messages: results, errors, refusals, what a command wrote.
    numivo::Announcer *Announcer1 = nullptr;
    // Graphic-mode menus with every button's command.
    QMenu *Estatstica1 = nullptr; // "E&statística"
    QAction *Totaisdascolunas1 = nullptr;
    QAction *Mdia1 = nullptr;
    QAction *Mediana1 = nullptr;
    QAction *Desviopadro1 = nullptr;
    QAction *Ordenarcolunas1 = nullptr;
    QAction *Apagarcoluna1 = nullptr;
    QAction *Leravisor1 = nullptr;
    QMenu *Grficos1 = nullptr; // "&Gráficos"
    QAction *Grficodebarras1 = nullptr;
    QAction *Histograma1 = nullptr;
    QAction *Grficodelinhas1 = nullptr;
    QAction *Nuvemdepontos1 = nullptr;
    QAction *Apagargrfico1 = nullptr;
    QAction *Limparinformaes1 = nullptr;
    // Creates the Visor, the announcer and the two menus; called once by the constructor.
    void CreateAccessControls();
    void ShowAccessMenus(bool graphic);
    // Says `text` once the window (or the dialog `where`) can be heard; a
    // later text of the same topic replaces it while it waits.
    void Say(const QString &text, bool alert = false, QWidget *where = nullptr, const QString &topic = QString());
    // "Ler o visor": the display's value, said again.
    void Leravisor1Click();
    // A command shows a result (a chart drawn, a dialog of figures): its beep
    // was no refusal.
    void NoteResultShown();
    // The display's value as the Visor holds it.
    QString DisplayValue() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class BeeperProxy : public numivo::Beeper {
    public:
        void beep() override
        {
            if (owner)
                owner->NoteBeep();
            target->beep();
        }
        numivo::Beeper *target = nullptr;
        TForm1 *owner = nullptr;
    };
    // Each outermost handler is one command: what it wrote, beeped and showed
    // is spoken when it ends.
    void BeginCommand();
    void EndCommand();
    void NoteBeep();
    void NotePanelLine(const QString &line);
    void NoteTyping();
    void NoteStatShown(const QString &name);
    void DisplayShown();
    // In the Standard mode the graphic area is hidden, not only out of sight.
    void HideGraphicArea(bool hidden);
    struct AccessNotes {
        int depth = 0;           // handlers running, one inside another
        bool open = false;       // a command is collecting
        QStringList lines;       // what it wrote to the panel
        int beeps = 0;
        bool typing = false;     // a digit went into the entry
        bool resultShown = false;
        bool quiet = false;      // the start state is being set: nothing is said
        bool statShown = false;  // a statistic placed its result on the display
        QString statName;
        QString upper, lower, indicator; // the display when it began
        QString value = QStringLiteral("0"); // the display's value, as the Visor holds it
    } m_access;

    void FirstActivation();
    void CreateControls();
    void CreateMenus();
    void EnterMode(bool graphic);
    void ApplyClientSize(QSize client);
    void SetGraphicAreaFocusable(bool focusable);
    // One key of the engine, then the display.
    void Key(int code);
    void Equals();
    bool IsOwnKeyEvent(QObject *watched) const;

    numivo::SystemBeeper m_systemBeeper;
    BeeperProxy m_beeperProxy;
    std::unique_ptr<numivo::TextBoxPanel> m_infoPanelImpl;
    class PanelProxy : public numivo::InfoPanel {
    public:
        void appendLine(const QString &line) override
        {
            target->appendLine(line);
            if (owner)
                owner->NotePanelLine(line);
        }
        void appendSymbolLine(const QString &line, const QList<QPair<int, int>> &runs) override;
        void appendFixedLine(const QString &line) override
        {
            target->appendFixedLine(line);
            if (owner)
                owner->NotePanelLine(line);
        }
        numivo::InfoPanel *target = nullptr;
        TForm1 *owner = nullptr;
    } m_infoPanel;
    numivo::Calculator m_calculator;
    bool m_activated = false;
    bool m_created = false;
    QString m_startFile;
    // Focus policies of the graphic-area controls while the Standard mode hides them.
    QList<QPair<QPointer<QWidget>, Qt::FocusPolicy>> m_parkedFocus;
    QPointer<QWidget> m_graphicFocus;
    bool m_reopenCellEditor = false;
    // History's own state, apart from the other handlers'.
    std::unique_ptr<numivo::RecoveryFile> m_recovery;
    QHash<QString, numivo::FileStamp> m_fileStamps; // by absolute path
    QElapsedTimer m_unwritten; // since the first change the recovery file does not hold
    bool m_leaving = false; // see LeaveWithoutAsking(); a change of the table takes it back
    bool m_keepRecovery = false; // the session ends without questions: the copy outlives the program
};

extern TForm1 *Form1;

namespace numivo::ui {
// The file dialogs of the exchange commands; a test puts its own in place.
enum class ExchangeFile { ImportCsv, ExportCsv, Chart, ImportSpreadsheet };
using ExchangeFileChooser = std::function<QString(QWidget *parent, ExchangeFile kind, const QString &lastName)>;
extern ExchangeFileChooser ChooseExchangeFileName;
} // namespace numivo::ui
