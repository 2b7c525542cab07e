#include "ui/dialogs/headers.h"
#include "table/DataTable.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <algorithm>
#include <tuple>

THeads *Heads = nullptr;

// A longer title from a data file is shown whole and may be shortened, but
// typing never makes a text longer than 15 characters and than it was.
// The limit lives here rather than in the box's maximum length: changing
// that length sets the text again, which empties the box's own undo.
class THeads::TitleValidator : public numivo::SingleLineValidator {
public:
    explicit TitleValidator(QLineEdit *edit) : SingleLineValidator(edit)
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_last = text;
            m_held.insert(text);
        });
    }
    // A new showing: its text is the one undo can go back to.
    void start(const QString &text)
    {
        m_held = {text};
        m_last = text;
    }
    State validate(QString &input, int &pos) const override
    {
        const State state = SingleLineValidator::validate(input, pos);
        // Undo and redo only bring back texts the box held.
        if (state != Invalid && input.size() > numivo::MaxTitleLength && input.size() > m_last.size()
            && !m_held.contains(input))
            return Invalid;
        return state;
    }

private:
    QString m_last;
    QSet<QString> m_held;
};

THeads::THeads(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Heads"));
    numivo::SetUpDialog(this, {QStringLiteral("Títulos para colunas"), QSize(214, 162), QPoint(258, 220), true, true});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));

    GroupBox1 = new QGroupBox(QStringLiteral("Definir títulos"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 6, 199, 105);

    auto label = [&](const char *name, const char *caption, int y) {
        auto *l = new QLabel(QString::fromUtf8(caption), GroupBox1);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(18, y, 45, 13);
        return l;
    };
    auto edit = [&](const char *name, int y) {
        auto *e = new QLineEdit(GroupBox1);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(66, y, 121, 21);
        e->setMaxLength(numivo::MaxTitleLength);
        auto *validator = new TitleValidator(e);
        e->setValidator(validator);
        return std::pair(e, validator);
    };
    Label1 = label("Label1", "Coluna 1:", 24);
    Label2 = label("Label2", "Coluna 2:", 45);
    Label3 = label("Label3", "Coluna 3:", 66);
    std::tie(Edit1, m_validators[0]) = edit("Edit1", 18);
    std::tie(Edit2, m_validators[1]) = edit("Edit2", 39);
    std::tie(Edit3, m_validators[2]) = edit("Edit3", 60);
    // Each box is named by its label, not by the frame around them all.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);

    BitBtn1 = numivo::GlyphButton(this, "BitBtn1", numivo::Glyph::Ok, QStringLiteral("OK"), {30, 123, 75, 25});
    BitBtn1->setDefault(true);
    BitBtn2 = numivo::GlyphButton(this, "BitBtn2", numivo::Glyph::Cancel, QStringLiteral("Cancelar"), {111, 123, 75, 25});

    connect(BitBtn1, &QPushButton::clicked, this, &THeads::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void THeads::setTitles(const std::array<QString, 3> &titles) { m_titles = titles; }

std::array<QString, 3> THeads::titles() const { return {Edit1->text(), Edit2->text(), Edit3->text()}; }

void THeads::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Measuring fonts costs start-up time: the labels are fitted when first seen.
    if (!m_fitted) {
        m_fitted = true;
        for (QLabel *l : {Label1, Label2, Label3})
            numivo::FitTextToWidth(l);
    }
    FormActivate();
}

void THeads::FormActivate()
{
    const std::array<QLineEdit *, 3> edits{Edit1, Edit2, Edit3};
    for (size_t i = 0; i < edits.size(); ++i) {
        // The limit is on typing: a longer title from a data file is shown whole
        // and comes back unchanged with OK.
        edits[i]->setMaxLength(std::max<int>(numivo::MaxTitleLength, m_titles[i].size()));
        m_validators[i]->start(m_titles[i]);
        edits[i]->setText(m_titles[i]);
    }
    Edit1->selectAll();
    Edit1->setFocus();
}

void THeads::BitBtn1Click() { accept(); }
