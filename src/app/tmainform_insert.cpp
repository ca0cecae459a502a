// The insert commands of the main window: meta information, e-mail link, date and time,
// the logo link, and the RGB calculator. The dialogs are other windows; the composition
// opens them on this window's requests.
#include "app/tmainform.h"

#include "host/appservices.h"
#include "tags/inserttexts.h"

#include <QAction>
#include <QMenu>

// Wires each command to its handler. The meta-information and RGB commands each have three actions
// sharing one handler, so every one of them gives the same result.
void TMainForm::connectInsertCommands()
{
    for (QAction *a : {Lishakutiedot1, ToolButton15, ToolButton34})
        connect(a, &QAction::triggered, this, &TMainForm::Lishakutiedot1Click);
    connect(Shkposti1, &QAction::triggered, this, &TMainForm::Shkposti1Click);
    // aboutToShow rather than triggered, so the item labels are refreshed with the current time
    // each time the menu opens.
    connect(PvmKlo1, &QMenu::aboutToShow, this, &TMainForm::PvmKlo1Click);
    connect(klo1, &QAction::triggered, this, &TMainForm::klo1Click);
    connect(pvm1, &QAction::triggered, this, &TMainForm::pvm1Click);
    connect(pvmklo2, &QAction::triggered, this, &TMainForm::pvmklo2Click);
    connect(Zentrellogo1, &QAction::triggered, this, &TMainForm::Zentrellogo1Click);
    for (QAction *a : {RGBsekoitin1, ToolButton14, ToolButton33})
        connect(a, &QAction::triggered, this, &TMainForm::RGBsekoitin1Click);
}

void TMainForm::Lishakutiedot1Click()
{
    emit metaDialogRequested();
}

void TMainForm::Shkposti1Click()
{
    emit mailDialogRequested();
}

void TMainForm::PvmKlo1Click()
{
    // A single now() read feeds all three labels, so they agree with one another.
    const QDateTime now = m_services.now();
    klo1->setText(QStringLiteral("Klo: ") + InsertTexts::time(now));
    pvm1->setText(QStringLiteral("Pvm: ") + InsertTexts::date(now));
    pvmklo2->setText(QStringLiteral("Pvm/klo: ") + InsertTexts::dateTime(now));
}

void TMainForm::klo1Click()
{
    // The time is read again on each click, so the inserted text can differ from the label shown
    // when the menu opened.
    editor().setSelText(InsertTexts::time(m_services.now()));
}

void TMainForm::pvm1Click()
{
    editor().setSelText(InsertTexts::date(m_services.now()));
}

void TMainForm::pvmklo2Click()
{
    editor().setSelText(InsertTexts::dateTime(m_services.now()));
}

void TMainForm::Zentrellogo1Click()
{
    // Unlike the date and time commands, this text does not depend on the time.
    editor().setSelText(InsertTexts::logoLink());
}

void TMainForm::RGBsekoitin1Click()
{
    emit rgbCalculatorRequested();
}
