/*
 * Gives Qt's own dialogs and menus European Portuguese texts by stacking translators on the
 * application object. A fixed table of context, source and text is copied once into a hash, and
 * one translator answers from that hash. A pair it lacks gives a null string, which sends Qt on to
 * the next translator, a catalogue loaded from Qt's translations folder. The one entry point needs
 * the application object to exist, does its work once for each such object, and sets the default
 * locale as well. The application object is the parent of the translators and deletes them with
 * itself.
 */
#include "ui/platform/QtTexts.h"
#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace numivo {

namespace {

// Texts of the Qt dialogs and menus the program shows that Qt's European
// Portuguese catalogue lacks (it predates them) or words differently from the
// program ("Gravar", "Ficheiro", "Apagar").
struct QtText {
    // The label Qt looks the text up under, often a class name, compared exactly. It is part of
    // the key because one English word can need two translations: "Delete" is "Eliminar" under
    // QFileDialog and "Apagar" under QWidgetTextControl.
    const char *context;
    // Qt's English text, byte for byte: case, ampersands, line breaks and a trailing space all
    // count, as in "Show ". A row whose source differs by one character is not found and raises no
    // error; the text is then left to the catalogues.
    const char *source;
    // In UTF-8. Marks that Qt works on after the lookup have to stay in the text: %1 is where a
    // value goes in, and an ampersand stands before the letter used with Alt, which may be another
    // one, as from "&Choose" to "Es&colher". A text equal to its source still counts as an answer,
    // so "&OK" keeps the catalogues from being asked.
    const char *text;
};
// A text shown under several contexts needs a row for each: "Form" has four. The rows may differ,
// as "None" does, "Nenhuma" under QCupsJobWidget and "Nenhum" under QPrintSettingsOutput. The
// order of the rows does not matter as long as no pair of context and source comes twice; of two
// such rows the later one would win.
const QtText OwnTexts[] = {
    {"QAbstractFileIconProvider", "%1 File", "Ficheiro %1"},
    {"QAbstractFileIconProvider", "Alias", "Atalho"},
    {"QAbstractFileIconProvider", "File", "Ficheiro"},
    {"QAbstractFileIconProvider", "File Folder", "Pasta"},
    {"QAbstractFileIconProvider", "Folder", "Pasta"},
    {"QAbstractFileIconProvider", "Shortcut", "Atalho"},
    {"QAbstractFileIconProvider", "Unknown", "Desconhecido"},
    {"Print Device Input Slot", "Automatic", "Automático"},
    {"Print Device Output Bin", "Automatic", "Automático"},
    {"QAbstractSpinBox", "&Select All", "&Selecionar tudo"},
    {"QAccessibleActionInterface", "Decrease", "Diminuir"},
    {"QAccessibleActionInterface", "Decrease the value", "Diminui o valor"},
    {"QAccessibleActionInterface", "Goes back a page", "Recua uma página"},
    {"QAccessibleActionInterface", "Goes to the next page", "Avança para a página seguinte"},
    {"QAccessibleActionInterface", "Increase", "Aumentar"},
    {"QAccessibleActionInterface", "Increase the value", "Aumenta o valor"},
    {"QAccessibleActionInterface", "Next Page", "Página seguinte"},
    {"QAccessibleActionInterface", "Press", "Premir"},
    {"QAccessibleActionInterface", "Previous Page", "Página anterior"},
    {"QAccessibleActionInterface", "Scroll Down", "Deslizar para baixo"},
    {"QAccessibleActionInterface", "Scroll Left", "Deslizar para a esquerda"},
    {"QAccessibleActionInterface", "Scroll Right", "Deslizar para a direita"},
    {"QAccessibleActionInterface", "Scroll Up", "Deslizar para cima"},
    {"QAccessibleActionInterface", "Scrolls down", "Desloca para baixo"},
    {"QAccessibleActionInterface", "Scrolls to the left", "Desloca para a esquerda"},
    {"QAccessibleActionInterface", "Scrolls to the right", "Desloca para a direita"},
    {"QAccessibleActionInterface", "Scrolls up", "Desloca para cima"},
    {"QAccessibleActionInterface", "SetFocus", "Definir foco"},
    {"QAccessibleActionInterface", "Sets the focus", "Define o foco"},
    {"QAccessibleActionInterface", "ShowMenu", "Mostrar menu"},
    {"QAccessibleActionInterface", "Shows the menu", "Mostra o menu"},
    {"QAccessibleActionInterface", "Toggle", "Alternar"},
    {"QAccessibleActionInterface", "Toggles the state", "Alterna o estado"},
    {"QAccessibleActionInterface", "Triggers the action", "Ativa a ação"},
    {"QComboBox", "Open the combo box selection popup", "Abrir a lista de opções da caixa"},
    {"QCupsJobWidget", "Banner Pages", "Páginas de rosto"},
    {"QCupsJobWidget", "Billing information:", "Informação de faturação:"},
    {"QCupsJobWidget", "Classified", "Classificado"},
    {"QCupsJobWidget", "Confidential", "Confidencial"},
    {"QCupsJobWidget", "Day (06:00 to 17:59)", "Dia (06:00 até 17:59)"},
    {"QCupsJobWidget", "End:", "Fim:"},
    {"QCupsJobWidget", "Hold Indefinitely", "Manter indefinidamente"},
    {"QCupsJobWidget", "Job", "Trabalho"},
    {"QCupsJobWidget", "Job Control", "Controlo de trabalhos"},
    {"QCupsJobWidget", "Job priority:", "Prioridade do trabalho:"},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", "Noite (18:00 até 05:59)"},
    {"QCupsJobWidget", "None", "Nenhuma"},
    {"QCupsJobWidget", "Print Immediately", "Imprimir imediatamente"},
    {"QCupsJobWidget", "Scheduled printing:", "Impressão agendada:"},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", "Segundo turno (16:00 até 23:59)"},
    {"QCupsJobWidget", "Secret", "Secreto"},
    {"QCupsJobWidget", "Specific Time", "Hora específica"},
    {"QCupsJobWidget", "Standard", "Normal"},
    {"QCupsJobWidget", "Start:", "Início:"},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", "Terceiro turno (00:00 até 07:59)"},
    {"QCupsJobWidget", "Top Secret", "Altamente secreto"},
    {"QCupsJobWidget", "Unclassified", "Sem classificação"},
    {"QCupsJobWidget", "Weekend (Saturday to Sunday)", "Fim de semana (sábado a domingo)"},
    {"QCupsPrinterSupport", "Authentication Needed", "Autenticação necessária"},
    {"QCupsPrinterSupport", "Authentication needed to use %1 on %2.", "Autenticação necessária para usar %1 em %2."},
    {"QCupsPrinterSupport", "Authentication needed to use %1.", "Autenticação necessária para usar %1."},
    {"QCupsPrinterSupport", "Password:", "Palavra-passe:"},
    {"QCupsPrinterSupport", "Username:", "Nome de utilizador:"},
    {"QFileDialog", "%1 File", "Ficheiro %1"},
    {"QFileDialog", "&Choose", "Es&colher"},
    {"QFileDialog", "&New Folder", "&Nova pasta"},
    {"QFileDialog", "Alias", "Nome alternativo"},
    {"QFileDialog", "All files (*)", "Todos os ficheiros (*)"},
    // Key names stay as Qt reads them back into shortcuts.
    {"QFileDialog", "Alt+Left", "Alt+Left"},
    {"QFileDialog", "Alt+Right", "Alt+Right"},
    {"QFileDialog", "Alt+Up", "Alt+Up"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Deseja realmente eliminar '%1'?"},
    {"QFileDialog", "Change to detail view mode", "Alterar para o modo de visualização detalhada"},
    {"QFileDialog", "Change to list view mode", "Alterar para o modo de visualização em lista"},
    {"QFileDialog", "Create a New Folder", "Criar uma nova pasta"},
    {"QFileDialog", "Delete", "Eliminar"},
    {"QFileDialog", "File Folder", "Pasta de ficheiros"},
    {"QFileDialog", "Files", "Ficheiros"},
    {"QFileDialog", "Files of type:", "Ficheiros do tipo:"},
    {"QFileDialog", "Folder", "Pasta"},
    {"QFileDialog", "Go back", "Voltar"},
    {"QFileDialog", "Go forward", "Avançar"},
    {"QFileDialog", "Go to the parent directory", "Ir para a pasta superior"},
    {"QFileDialog", "List of places and bookmarks", "Lista de locais e favoritos"},
    {"QFileDialog", "Look in:", "Procurar em:"},
    {"QFileDialog", "Recent Places", "Locais recentes"},
    {"QFileDialog", "Remove", "Remover"},
    {"QFileDialog", "Shortcut", "Atalho"},
    {"QFileDialog", "Show ", "Mostrar "},
    {"QFileDialog", "Sidebar", "Barra lateral"},
    {"QFileSystemModel", "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or no punctuation marks.", "<b>O nome \"%1\" não pode ser usado.</b><p>Tente usar outro nome, com menos caracteres ou pontuação."},
    {"QFileSystemModel", "Computer", "Computador"},
    {"QFileSystemModel", "Invalid filename", "Nome de ficheiro inválido"},
    {"QGnomeTheme", "&Cancel", "&Cancelar"},
    {"QGnomeTheme", "&Close", "&Fechar"},
    {"QGnomeTheme", "&OK", "&OK"},
    {"QGnomeTheme", "&Save", "&Gravar"},
    {"QGnomeTheme", "Close without Saving", "Fechar sem gravar"},
    {"QPageSetupWidget", "Cicero (CC)", "Cícero (CC)"},
    {"QPageSetupWidget", "Custom", "Personalizado"},
    {"QPageSetupWidget", "Form", "Formulário"},
    {"QPageSetupWidget", "Height:", "Altura:"},
    {"QPageSetupWidget", "Inches (in)", "Polegadas (in)"},
    {"QPageSetupWidget", "Margins", "Margens"},
    {"QPageSetupWidget", "Millimeters (mm)", "Milímetros (mm)"},
    {"QPageSetupWidget", "Orientation", "Orientação"},
    {"QPageSetupWidget", "Page Layout", "Esquema da página"},
    {"QPageSetupWidget", "Page order:", "Ordem da página:"},
    {"QPageSetupWidget", "Pages per sheet:", "Páginas por folha:"},
    {"QPageSetupWidget", "Paper", "Papel"},
    {"QPageSetupWidget", "Pica (P̸)", "Paica (P̸)"},
    {"QPageSetupWidget", "Points (pt)", "Pontos (pt)"},
    {"QPageSetupWidget", "Reverse landscape", "Paisagem invertida"},
    {"QPageSetupWidget", "Reverse portrait", "Retrato invertido"},
    {"QPageSetupWidget", "Width:", "Largura:"},
    {"QPageSetupWidget", "bottom margin", "Margem inferior"},
    {"QPageSetupWidget", "left margin", "Margem esquerda"},
    {"QPageSetupWidget", "right margin", "Margem direita"},
    {"QPageSetupWidget", "top margin", "Margem superior"},
    {"QPlatformTheme", "&No", "&Não"},
    {"QPlatformTheme", "&Yes", "&Sim"},
    {"QPlatformTheme", "Abort", "Abortar"},
    {"QPlatformTheme", "Apply", "Aplicar"},
    {"QPlatformTheme", "Cancel", "Cancelar"},
    {"QPlatformTheme", "Close", "Fechar"},
    {"QPlatformTheme", "Discard", "Descartar"},
    {"QPlatformTheme", "Help", "Ajuda"},
    {"QPlatformTheme", "Ignore", "Ignorar"},
    {"QPlatformTheme", "N&o to All", "Nã&o para tudo"},
    {"QPlatformTheme", "Open", "Abrir"},
    {"QPlatformTheme", "Reset", "Repor"},
    {"QPlatformTheme", "Restore Defaults", "Repor predefinições"},
    {"QPlatformTheme", "Retry", "Repetir"},
    {"QPlatformTheme", "Save", "Gravar"},
    {"QPlatformTheme", "Save All", "Gravar tudo"},
    {"QPlatformTheme", "Yes to &All", "Sim par&a tudo"},
    {"QPrintDialog", "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.", "%1 não segue a sintaxe correta. Use ',' para separar intervalos e páginas, '-' para definir intervalos e certifique-se de que os intervalos não cruzem entre si."},
    {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.", "%1 é uma pasta.\nEscolha um nome de ficheiro diferente."},
    {"QPrintDialog", "&Options <<", "&Opções <<"},
    {"QPrintDialog", "&Options >>", "&Opções >>"},
    {"QPrintDialog", "&Print", "&Imprimir"},
    {"QPrintDialog", "All Pages", "Todas as páginas"},
    {"QPrintDialog", "Bottom to Top, Left to Right", "De baixo para cima, da esquerda para a direita"},
    {"QPrintDialog", "Bottom to Top, Right to Left", "De baixo para cima, da direita para a esquerda"},
    {"QPrintDialog", "Duplex Settings Conflicts", "Conflitos de definições duplex"},
    {"QPrintDialog", "Even Pages", "Páginas pares"},
    {"QPrintDialog", "Invalid Pages Definition", "Definição de páginas inválida"},
    {"QPrintDialog", "Left to Right, Bottom to Top", "Da esquerda para a direita, de baixo para cima"},
    {"QPrintDialog", "Left to Right, Top to Bottom", "Da esquerda para a direita, de cima para baixo"},
    {"QPrintDialog", "Local file", "Ficheiro local"},
    {"QPrintDialog", "Odd Pages", "Páginas ímpares"},
    {"QPrintDialog", "Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\nPlease turn one of those options off.", "As opções 'Páginas por folha' e 'Conjunto de páginas' não podem ser usadas em conjunto.\nDesative uma das opções."},
    {"QPrintDialog", "Print to File (PDF)", "Imprimir para ficheiro (PDF)"},
    {"QPrintDialog", "Right to Left, Bottom to Top", "Da direita para a esquerda, de baixo para cima"},
    {"QPrintDialog", "Right to Left, Top to Bottom", "Da direita para a esquerda, de cima para baixo"},
    {"QPrintDialog", "The 'From' value cannot be greater than the 'To' value.", "O valor 'De' não pode ser maior que o valor 'Até'."},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?", "Há conflitos nas definições duplex. Deseja corrigi-los?"},
    {"QPrintDialog", "Top to Bottom, Left to Right", "De cima para baixo, da esquerda para a direita"},
    {"QPrintDialog", "Top to Bottom, Right to Left", "De cima para baixo, da direita para a esquerda"},
    {"QPrintDialog", "Write PDF file", "Gravar ficheiro PDF"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflitos da opção avançada"},
    {"QPrintPropertiesDialog", "Job Options", "Opções do trabalho"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Conflitos de definição de página"},
    {"QPrintPropertiesDialog", "Printer Properties", "Propriedades da impressora"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?", "Há conflitos nas opções de definição da página. Deseja corrigi-los?"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?", "Há conflitos em algumas opções avançadas. Deseja corrigi-los?"},
    {"QPrintPropertiesWidget", "Advanced", "Avançado"},
    {"QPrintPropertiesWidget", "Form", "Formulário"},
    {"QPrintPropertiesWidget", "Page", "Página"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", "Há conflitos em algumas opções. Corrija-os."},
    {"QPrintSettingsOutput", "Color", "Cor"},
    {"QPrintSettingsOutput", "Color Mode", "Modo de cor"},
    {"QPrintSettingsOutput", "Copies:", "Cópias:"},
    {"QPrintSettingsOutput", "Current Page", "Página atual"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impressão em dupla face"},
    {"QPrintSettingsOutput", "Duplex Printing", "Impressão duplex"},
    {"QPrintSettingsOutput", "Form", "Formulário"},
    {"QPrintSettingsOutput", "Grayscale", "Tons de cinzento"},
    {"QPrintSettingsOutput", "Long side", "Lado longo"},
    {"QPrintSettingsOutput", "Long side binding", "Encadernação no lado longo"},
    {"QPrintSettingsOutput", "None", "Nenhum"},
    {"QPrintSettingsOutput", "Off", "Desligado"},
    {"QPrintSettingsOutput", "Output Settings", "Definições de saída"},
    {"QPrintSettingsOutput", "Page Set:", "Conjunto de páginas:"},
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput", "Reverse", "Inverter"},
    {"QPrintSettingsOutput", "Short side", "Lado curto"},
    {"QPrintSettingsOutput", "Short side binding", "Encadernação no lado curto"},
    {"QPrintSettingsOutput", "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.", "Indique as páginas ou intervalos separados por vírgulas. Os intervalos são indicados por dois números separados por um hífen. Ex.: 3,5-7,9 imprime as páginas 3, 5, 6, 7 e 9."},
    {"QPrintWidget", "&Name:", "&Nome:"},
    {"QPrintWidget", "Form", "Formulário"},
    {"QPrintWidget", "Location:", "Localização:"},
    {"QPrintWidget", "Output &file:", "Ficheiro de &saída:"},
    {"QPrintWidget", "P&roperties", "P&ropriedades"},
    {"QPrintWidget", "Preview", "Pré-visualização"},
    {"QPrintWidget", "Type:", "Tipo:"},
    {"QUnicodeControlCharacterMenu", "FSI First strong isolate", "FSI Isolado Forte Primeiro"},
    {"QUnicodeControlCharacterMenu", "LRI Left-to-right isolate", "LRI Isolado da Esquerda para a Direita"},
    {"QUnicodeControlCharacterMenu", "PDI Pop directional isolate", "PDI Isolado Direccional Pop"},
    {"QUnicodeControlCharacterMenu", "RLI Right-to-left isolate", "RLI Isolado da Direita para a Esquerda"},
    {"QWidgetTextControl", "&Copy", "&Copiar"},
    {"QWidgetTextControl", "&Paste", "Co&lar"},
    {"QWidgetTextControl", "&Redo", "&Refazer"},
    {"QWidgetTextControl", "&Undo", "&Desfazer"},
    {"QWidgetTextControl", "Copy &Link Location", "Copiar &endereço da ligação"},
    {"QWidgetTextControl", "Cu&t", "Cor&tar"},
    {"QWidgetTextControl", "Delete", "Apagar"},
    {"QWidgetTextControl", "Select All", "Selecionar tudo"},
};

// A translator with no catalogue file behind it: Qt calls translate() on it as on a loaded one,
// and the answers come from the table above. That makes these texts independent of which
// translations are installed with Qt.
class OwnTranslator : public QTranslator {
public:
    // The parent deletes the translator, since installing one does not hand it over to Qt. The
    // hash is filled here and not changed afterwards, so translate() only ever reads it.
    OwnTranslator(QObject *parent) : QTranslator(parent)
    {
        // Each row costs one conversion from UTF-8 here, at the start, and none at lookup. The
        // source is kept as raw bytes, as Qt hands it over in that form; only the translation
        // becomes a QString.
        for (const QtText &t : OwnTexts)
            m_texts.insert(key(t.context, t.source), QString::fromUtf8(t.text));
    }

    // One text whatever the platform note that tells variants apart.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A pair that is not in the table gives a default QString, which is null, and null is how
        // a translator tells Qt to ask the next one. An empty but non-null string would count as a
        // translation and show a blank label, so the fallback here must stay null. The plural
        // count is ignored too: a table row has one form only.
        return m_texts.value(key(context, sourceText));
    }
    // The base class answers from the catalogue data it has loaded, and here there is none. Taken
    // for empty, the translator would still be put in the list, but installTranslator() would
    // return false and send no language change event, so widgets already built would not hear of
    // the new texts.
    bool isEmpty() const override { return false; }

private:
    // Used both to fill the hash and to search it, so the two sides cannot drift apart. Any change
    // to the form of the key belongs here.
    static QByteArray key(const char *context, const char *source)
    {
        // A zero byte cannot occur inside either C string, so it marks where the context ends, and
        // no two different pairs can give the same key. Without it "AB" with "C" and "A" with "BC"
        // would both be "ABC". QFileDialog with "Delete" gives 11 + 1 + 6 = 18 bytes; QByteArray
        // keeps its length apart, so the zero does not cut the key short.
        return QByteArray(context) + '\0' + source;
    }
    // From context, zero byte and source to the translation.
    QHash<QByteArray, QString> m_texts;
};

} // namespace

// Belongs at the start, after the application object is made and before the first window: a text
// fetched earlier stays as it was unless its widget handles the language change, and a QLocale
// made earlier keeps its own locale. The default locale is shared by the whole process, so it
// should be set before other threads use it.
void InstallQtTexts()
{
    auto *app = QCoreApplication::instance();
    // Without an application there is nothing to install on; the call then leaves the locale alone
    // too, and a later one can still do the work. A property that was never set reads as false, so
    // the first call goes on.
    if (!app || app->property("numivoQtTexts").toBool())
        return;
    // The mark sits on the application object and not in a static variable, so a new application
    // object in the same process gets translators of its own. It is set before the installs
    // because each of them can send a language change event: a handler that called back here would
    // return at once instead of stacking a second set. It also stays set when a catalogue fails to
    // load, so that is not tried again.
    app->setProperty("numivoQtTexts", true);
    // The folder of the Qt library the program runs with. When it is absent or lacks a catalogue,
    // the loads below fail quietly and the program's own texts still work.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The last installed is asked first: the program's own texts, then Qt's
    // European Portuguese, and the Brazilian one only for what neither has.
    for (const char *file : {"qtbase_pt_BR", "qt_pt_PT"}) {
        // With the application as parent the translator lives as long as it can be asked for
        // texts; a local object would be gone at the end of the loop's turn and leave the list
        // without it.
        auto *translator = new QTranslator(app);
        // load() adds ".qm" to the name and, when there is no such file, tries shorter names cut
        // at the underscores: "qtbase_pt_BR", then "qtbase_pt", then "qtbase". One that finds
        // nothing is deleted at once and never enters the list, so a missing catalogue does not
        // stop the other from being installed.
        if (translator->load(QString::fromLatin1(file), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    // Has to stay after the loop, as each install goes to the front of the list. "Delete" under
    // QFileDialog is thus answered here with "Eliminar" and no catalogue is asked, while a source
    // with no row goes to qt_pt_PT and then to qtbase_pt_BR. What none of them knows is shown in
    // Qt's English.
    QCoreApplication::installTranslator(new OwnTranslator(app));
    // Dates, sizes and numbers in Qt's dialogs too ("210,00 mm"); the column
    // totals read the system's own settings, which this leaves alone.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
}

} // namespace numivo
