#pragma once
// The types of the fields and parameters of the dataset layer, and the conversions of values
// between them: the storage form of each type, the engine's values read into it, and the texts
// a value is written with.
#include <QString>
#include <QVariant>

enum class FieldType { Integer, Text, Money, DateTime, Date, Float, Blob, Boolean };

// Converts a value to the storage form of a field type: qint64, QString, Money, QDateTime, QDate,
// double, QByteArray or bool; NULL stays NULL. Engine values are read with the dbvalue helpers
// (cents for money, SQLite date-time texts). Raises EConvertError when it cannot.
QVariant convertToFieldType(const QVariant& v, FieldType type, const QString& what);

// The helpers the dataset classes share.
namespace FieldValues {
bool isIntegerType(const QVariant& v);
bool isFloatType(const QVariant& v);
bool isMoney(const QVariant& v);
// The platform's name of a type, for messages ("Integer", "String", "Currency"...).
QString typeName(FieldType t);
// The plain text of a value: money without a symbol ("1234.56"), a date-time as
// "dd/MM/yyyy hh:mm:ss", a date as "dd/MM/yyyy".
QString variantText(const QVariant& v);
// The type whose storage form a value has (text for anything else).
FieldType typeOfValue(const QVariant& v);
// An engine value (as the database returned it) in the storage form of a field type.
QVariant fromEngine(const QVariant& v, FieldType type, const QString& field);
} // namespace FieldValues
