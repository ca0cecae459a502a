// Runs every registered benchmark case, or those whose name contains an argument.
// --quick uses smaller documents.
#include "benchregistry.h"

#include <QApplication>
#include <cstdio>

// A function-local static, built on its first call, so it exists whenever code in another file's
// static initialisers reaches it.
std::vector<BenchCase> &benchCases()
{
    static std::vector<BenchCase> cases;
    return cases;
}

// A negative goal means no goal: the figure counts as met and no goal column is printed. Otherwise
// it is met when value <= goal, so 0.8 against 1.0 prints "met".
bool BenchContext::figure(const QString &what, double value, const QString &unit,
                          double goal, const QString &goalText)
{
    bool met = goal < 0 || value <= goal;
    out << QStringLiteral("  %1: %2 %3").arg(what, -52).arg(value, 0, 'f', 4).arg(unit);
    if (goal >= 0)
        out << QStringLiteral("   goal %1  %2")
                   .arg(goalText.isEmpty() ? QStringLiteral("<= %1").arg(goal) : goalText,
                        met ? QStringLiteral("met") : QStringLiteral("NOT MET"));
    out << Qt::endl;
    return met;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    BenchContext ctx{false, out};
    QStringList filters;
    for (const QString &a : app.arguments().mid(1)) {
        if (a == QLatin1String("--quick"))
            ctx.quick = true;
        else
            filters << a;
    }
    // With no filters every case runs; otherwise a case runs when its name contains any one
    // argument, case-sensitively.
    for (const BenchCase &c : benchCases()) {
        QString name = QString::fromUtf8(c.name);
        if (!filters.isEmpty()
            && std::none_of(filters.begin(), filters.end(),
                            [&](const QString &f) { return name.contains(f); }))
            continue;
        out << name << Qt::endl;
        c.run(ctx);
    }
    // figure's result is not used here, so the exit code is 0 whether or not goals were met.
    return 0;
}
