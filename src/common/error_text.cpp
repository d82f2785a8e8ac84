/*
 * Appends a full stop unless the text already ends with one.
 */
#include "common/error_text.h"

QString withFullStop(const QString &text) { return text.endsWith(u'.') ? text : text + u'.'; }
