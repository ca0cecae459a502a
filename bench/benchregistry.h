#pragma once
// A tiny registry so every subsystem can add its own benchmark cases.
#include <QString>
#include <QTextStream>
#include <functional>
#include <vector>

struct BenchContext {
    bool quick = false;          // smaller documents, for a fast look
    QTextStream &out;
    // Prints one figure with its goal; returns whether the goal was met.
    bool figure(const QString &what, double value, const QString &unit,
                double goal = -1, const QString &goalText = {});
};

struct BenchCase {
    const char *name;
    std::function<void(BenchContext &)> run;
};

std::vector<BenchCase> &benchCases();

struct BenchRegistrar {
    BenchRegistrar(const char *name, std::function<void(BenchContext &)> fn)
    {
        benchCases().push_back({name, std::move(fn)});
    }
};

#define ZENTREL_BENCH(id, name) \
    static void id(BenchContext &); \
    static BenchRegistrar id##_registrar(name, id); \
    static void id(BenchContext &ctx)
