// The insert commands of the main window: meta information, e-mail link, date and time,
// the logo link, and the RGB calculator.
#include "app/tmainform.h"

#include "host/appservices.h"
#include "app/appwindows.h"
#include "tags/inserttexts.h"
#include "tags/thakutiedot.h"
#include "tags/tposti.h"
#include "tags/trgblaskuri.h"

#include <QAction>
#include <QMenu>

void TMainForm::connectInsertCommands()
{
    for (QAction *a : {Lishakutiedot1, ToolButton15, ToolButton34})
        connect(a, &QAction::triggered, this, &TMainForm::Lishakutiedot1Click);
    connect(Shkposti1, &QAction::triggered, this, &TMainForm::Shkposti1Click);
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
    if (m_windows.Hakutiedot)
        m_windows.Hakutiedot->exec();
}

void TMainForm::Shkposti1Click()
{
    if (m_windows.Posti)
        m_windows.Posti->exec();
}

void TMainForm::PvmKlo1Click()
{
    const QDateTime now = m_windows.services.now();
    klo1->setText(QStringLiteral("Klo: ") + InsertTexts::time(now));
    pvm1->setText(QStringLiteral("Pvm: ") + InsertTexts::date(now));
    pvmklo2->setText(QStringLiteral("Pvm/klo: ") + InsertTexts::dateTime(now));
}

void TMainForm::klo1Click()
{
    editor().setSelText(InsertTexts::time(m_windows.services.now()));
}

void TMainForm::pvm1Click()
{
    editor().setSelText(InsertTexts::date(m_windows.services.now()));
}

void TMainForm::pvmklo2Click()
{
    editor().setSelText(InsertTexts::dateTime(m_windows.services.now()));
}

void TMainForm::Zentrellogo1Click()
{
    editor().setSelText(InsertTexts::logoLink());
}

void TMainForm::RGBsekoitin1Click()
{
    TRGBlaskuri *calculator = m_windows.RGBlaskuri;
    if (!calculator)
        return;
    calculator->ResetColour();
    calculator->exec();
}
