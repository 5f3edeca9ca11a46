#include "core/udmrecibo.h"
#include "core/udm.h"

TDMRECIBO* DMRECIBO = nullptr;

TDMRECIBO::TDMRECIBO(QObject* parent) : QObject(parent) {}

TDMRECIBO::~TDMRECIBO() = default;
