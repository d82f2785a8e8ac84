#include "feasibility/teo_blank.h"

namespace feasibility {

// Counts characters rather than UTF-16 units, stepping two units over a surrogate pair, so a cut
// never splits one.
QString cutObjectName(const QString &name)
{
    int characters = 0;
    qsizetype i = 0;
    while (i < name.size() && characters < maxObjectNameLength) {
        const bool pair = name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
        ++characters;
    }
    return name.left(i);
}

} // namespace feasibility
