/*
 * Narrows any int to a named method; 0, 3 and -1 all give Vincenty.
 */
#include "geodesy/geodesic_method.h"

namespace norvane {

GeodesicMethod GeodesicMethodOf(int value)
{
    switch (value) {
    case GreatCircle: return GreatCircle;
    case RhumbLine: return RhumbLine;
    default: return Vincenty;
    }
}

}  // namespace norvane
