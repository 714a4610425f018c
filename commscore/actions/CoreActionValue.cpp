/*
 * Builds a filled action value; a default-made one holds zeros.
 */
#include "commscore/actions/CoreActionValue.h"

CoreActionValue::CoreActionValue(int id, int parameter, const QVariant &value)
    : m_id(id)
    , m_parameter(parameter)
    , m_value(value)
{
}
