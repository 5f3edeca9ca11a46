/*
 * Holds the registry of named procedures and runs their paged forms. A paged call looks up both
 * the definition and the paging entry, converts each raw value to its declared type, then runs the
 * chosen function inside a transaction. Values are matched to parameters by position, and handlers
 * then read them by name. One registry, filled on first use, serves the callers of instance().
 */
#include "database/procedures.h"
#include "database/paramnames.h"
#include <cmath>

// The index of the matching declaration is also the index of the value, so both lists must keep
// the same order. An unknown name throws, as returning a null would look like a legitimate NULL
// argument.
QVariant ProcArgs::value(const QString& name) const {
    for (int i = 0; i < m_decl->size(); ++i)
        if (sameParamName((*m_decl)[i].name, name)) return m_values.value(i);
    throw EDatabaseError(QStringLiteral("Parâmetro desconhecido: %1").arg(name));
}

ProcedureRegistry::ProcedureRegistry() {
    // Runs while instance() is still building its static object, so nothing called from here may
    // call instance(); registrations go through the reference passed in.
    registerCoreProcedures(*this);
}

ProcedureRegistry& ProcedureRegistry::instance() {
    static ProcedureRegistry r;
    return r;
}

void ProcedureRegistry::add(ProcedureDef def) {
    // A second definition under the same name, case aside, replaces the first in place and keeps
    // its position in names().
    for (ProcedureDef& d : m_defs)
        if (d.name.compare(def.name, Qt::CaseInsensitive) == 0) { d = std::move(def); return; }
    m_defs << std::move(def);
}

// The pointer refers to the registry's own entry, which a later add() may overwrite or move. Only
// the requested name is trimmed, so names must be registered without outer blanks.
const ProcedureDef* ProcedureRegistry::find(const QString& name) const {
    const QString n = name.trimmed();
    for (const ProcedureDef& d : m_defs)
        if (d.name.compare(n, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

void ProcedureRegistry::addPaging(const QString& name, ProcedurePaging paging) {
    m_paging.insert(name.trimmed().toLower(), std::move(paging));
}

const ProcedurePaging* ProcedureRegistry::paging(const QString& name) const {
    const auto it = m_paging.constFind(name.trimmed().toLower());
    return it == m_paging.cend() ? nullptr : &*it;
}

namespace {
// Shared path of the window and count calls, so both convert and check arguments alike.
template <class F> auto callPaged(Database& db, const QString& procedure, const QVariantList& raw, F&& f) {
    const auto& registry = ProcedureRegistry::instance();
    const ProcedureDef* def = registry.find(procedure);
    const ProcedurePaging* paging = registry.paging(procedure);
    if (!def || !paging) throw EDatabaseError(QStringLiteral("Procedimento sem pacotes: %1").arg(procedure));
    if (raw.size() > def->params.size())
        throw EDatabaseError(QStringLiteral("%1 recebeu parâmetros demais").arg(def->name));
    QVariantList values;
    for (int i = 0; i < def->params.size(); ++i) {
        const ProcParam& p = def->params[i];
        // With fewer values than parameters, raw.value(i) yields an invalid variant, which
        // converts to NULL; only surplus values are refused.
        values << convertArgument(raw.value(i), p.type, def->name, p.name, p.maxLength);
    }
    ProcArgs args(&def->params, values);
    // Starts after the conversion, so a bad argument fails before any transaction opens. The
    // commit is reached only when f returns normally.
    Transaction t(db);
    auto answer = f(*paging, args);
    t.commit();
    return answer;
}
} // namespace

ResultSet callProcedureWindow(Database& db, const QString& procedure, const QVariantList& values, const ProcWindow& w) {
    return callPaged(db, procedure, values, [&](const ProcedurePaging& p, const ProcArgs& a) { return p.window(db, a, w); });
}

// Runs in a transaction separate from the window's, so rows written between the two calls can make
// count and window differ.
qint64 callProcedureCount(Database& db, const QString& procedure, const QVariantList& values) {
    return callPaged(db, procedure, values, [&](const ProcedurePaging& p, const ProcArgs& a) { return p.count(db, a); });
}

QStringList ProcedureRegistry::names() const {
    QStringList out;
    for (const ProcedureDef& d : m_defs) out << d.name;
    return out;
}

static QDateTime parsePeriodText(const QString& s) {
    // The screens send periods as "yyyy/MM/dd HH:mm:ss"; the ISO form is accepted too.
    for (const char* f : {"yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy/MM/dd", "yyyy-MM-dd"}) {
        // The format must match the whole text: "2024/03/05" fails the three forms with a time,
        // matches the fourth and becomes midnight of that day.
        QDateTime d = QDateTime::fromString(s.trimmed(), QLatin1String(f));
        if (d.isValid()) return d;
    }
    return {};
}

QVariant convertArgument(const QVariant& raw, ParamType type, const QString& procedure, const QString& param,
                         int maxLength) {
    // NULL passes for every type, before any check; handlers must cope with it.
    if (!raw.isValid() || raw.isNull()) return QVariant();
    auto fail = [&](const QString& why) -> QVariant {
        throw EDatabaseError(QStringLiteral("%1: valor inválido para %2 (%3)").arg(procedure, param, why));
    };
    switch (type) {
    case ParamType::Integer: {
        if (raw.userType() == qMetaTypeId<Money>()) return fail(QStringLiteral("valor monetário"));
        if (raw.typeId() == QMetaType::Double || raw.typeId() == QMetaType::Float) {
            const double d = raw.toDouble();
            // A whole number such as 3.0 becomes 3, while 3.5 is refused rather than rounded.
            if (std::floor(d) != d) return fail(raw.toString());
            return QVariant::fromValue<qlonglong>(qlonglong(d));
        }
        bool ok = false;
        const qlonglong v = raw.toString().trimmed().toLongLong(&ok);
        if (!ok) return fail(QStringLiteral("'%1' não é um número inteiro").arg(raw.toString()));
        return QVariant::fromValue<qlonglong>(v);
    }
    case ParamType::Text: {
        const QString text = raw.typeId() == QMetaType::QDateTime
            ? raw.toDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : raw.toString();
        // A maxLength of 0 means no limit. Too long a text is refused, not cut, and outer blanks
        // count.
        if (maxLength > 0 && text.size() > maxLength)
            throw EDatabaseError(QStringLiteral("%1: o texto de %2 tem %3 caracteres e o campo aceita no máximo %4")
                                     .arg(procedure, param).arg(text.size()).arg(maxLength));
        return text;
    }
    case ParamType::Money: {
        if (raw.userType() == qMetaTypeId<Money>()) return raw;
        switch (raw.typeId()) {
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
            // Integers count as whole currency units, not cents.
            return QVariant::fromValue(Money::fromUnits(raw.toLongLong()));
        case QMetaType::Double: case QMetaType::Float:
            // Rounding absorbs binary error: 0.29 * 100 comes out just under 29 and still gives 29
            // cents.
            return QVariant::fromValue(Money::fromCents(std::llround(raw.toDouble() * 100.0)));
        default:
            if (auto m = Money::parse(raw.toString())) return QVariant::fromValue(*m);
            return fail(QStringLiteral("'%1' não é um valor").arg(raw.toString()));
        }
    }
    case ParamType::Float: {
        bool ok = false;
        // Reads a decimal point whatever the system locale, so "1,5" is refused.
        const double d = raw.toString().toDouble(&ok);
        if (!ok) return fail(raw.toString());
        return d;
    }
    case ParamType::DateTime: {
        if (raw.typeId() == QMetaType::QDateTime) return raw;
        if (raw.typeId() == QMetaType::QDate) return QDateTime(raw.toDate(), QTime(0, 0));
        const QDateTime d = parsePeriodText(raw.toString());
        if (!d.isValid()) return fail(QStringLiteral("'%1' não é uma data").arg(raw.toString()));
        return d;
    }
    case ParamType::Date: {
        if (raw.typeId() == QMetaType::QDate) return raw;
        // The time of day is dropped, here and for parsed texts.
        if (raw.typeId() == QMetaType::QDateTime) return raw.toDateTime().date();
        const QDateTime d = parsePeriodText(raw.toString());
        if (!d.isValid()) return fail(QStringLiteral("'%1' não é uma data").arg(raw.toString()));
        return d.date();
    }
    }
    return raw;
}
