// PROJ contexts and operations, one set per thread, created once and reused.
#include "national/national_transform.h"

#include "core/c_number.h"
#include "core/coord_format.h"
#include "core/geo_point.h"
#include "national/grid_folders.h"
#include "national/national_text.h"

#include <proj.h>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace norvane {
namespace {

// One system's prepared operation: easting-first, longitude-first, and its area of use.
struct Prepared {
    bool tried = false;
    PJ* pj = nullptr;
    NationalOperation operation;
    double west = 0, south = 0, east = 0, north = 0;
    Message refusal;  // why pj is null
};

Message MissingGridRefusal(const NationalSystem& system, const std::string& grid)
{
    return FormatMessage(
        MessageId::TransformationUnavailable,
        {FixedMessage(system.listText), FormatMessage(MessageId::GridFileMissing, {VerbatimMessage(grid)})});
}

// PROJ objects are not thread-safe: each thread holds its own context and operations.
class ThreadCache {
public:
    ThreadCache()
    {
        context_ = proj_context_create();
        proj_log_level(context_, PJ_LOG_NONE);
        proj_context_set_enable_network(context_, 0);
        const std::vector<std::string> folders = ProjSearchPaths();
        std::vector<const char*> paths;
        for (const std::string& folder : folders) paths.push_back(folder.c_str());
        proj_context_set_search_paths(context_, static_cast<int>(paths.size()), paths.data());
    }
    ~ThreadCache()
    {
        for (auto& entry : prepared_) {
            if (entry.second.pj != nullptr) proj_destroy(entry.second.pj);
        }
        if (bngDirect_.pj != nullptr) proj_destroy(bngDirect_.pj);
        proj_context_destroy(context_);
    }
    ThreadCache(const ThreadCache&) = delete;
    ThreadCache& operator=(const ThreadCache&) = delete;

    Prepared& Get(const NationalSystem& system)
    {
        Prepared& p = prepared_[&system];
        if (!p.tried) {
            p.tried = true;
            Prepare(system, p);
        }
        return p;
    }

    // The British grid's operation built from the PROJ string that PROJ's database search gives
    // for it (normalised: longitude first), with that search's area: the same arithmetic, but
    // a few milliseconds to build instead of about 0.1 s, which matters where a point is read on
    // the window's thread.
    Prepared& BritishGridDirect(const NationalSystem& bng)
    {
        Prepared& p = bngDirect_;
        if (!p.tried) {
            p.tried = true;
            p.pj = proj_create(context_,
                               "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
                               "+step +inv +proj=hgridshift +grids=uk_os_OSTN15_NTv2_OSGBtoETRS.tif "
                               "+step +proj=tmerc +lat_0=49 +lon_0=-2 +k=0.9996012717 +x_0=400000 "
                               "+y_0=-100000 +ellps=airy");
            p.west = -9, p.south = 49.75, p.east = 2.01, p.north = 61.01;
            // Only the grid file can be missing here: the string names everything else.
            if (p.pj == nullptr) p.refusal = MissingGridRefusal(bng, "uk_os_OSTN15_NTv2_OSGBtoETRS.tif");
        }
        return p;
    }

    PJ_CONTEXT* Context() const { return context_; }

private:
    void Prepare(const NationalSystem& system, Prepared& p)
    {
        const std::string target = "EPSG:" + std::to_string(system.epsg);
        PJ* source = proj_create(context_, "EPSG:4258");
        PJ* crs = proj_create(context_, target.c_str());
        PJ_OPERATION_FACTORY_CONTEXT* factory = proj_create_operation_factory_context(context_, nullptr);
        PJ_OBJ_LIST* ops = nullptr;
        if (source != nullptr && crs != nullptr && factory != nullptr) {
            proj_operation_factory_context_set_grid_availability_use(
                context_, factory, PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
            proj_operation_factory_context_set_spatial_criterion(context_, factory,
                                                                 PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
            if (system.keepSuperseded)
                proj_operation_factory_context_set_discard_superseded(context_, factory, 0);
            ops = proj_create_operations(context_, source, crs, factory);
        }
        PJ* chosen = ops != nullptr ? Choose(system, ops) : nullptr;
        if (chosen != nullptr) {
            p.operation.name = proj_get_name(chosen) != nullptr ? proj_get_name(chosen) : "";
            // A CRS on ETRS89 itself (ITM, Lambert 2008) is reached by its projection alone,
            // which PROJ gives no accuracy: it is exact.
            p.operation.accuracy = proj_get_type(chosen) == PJ_TYPE_CONVERSION
                                       ? 0.0
                                       : proj_coordoperation_get_accuracy(context_, chosen);
            const int grids = proj_coordoperation_get_grid_used_count(context_, chosen);
            for (int i = 0; i < grids; ++i) {
                const char* shortName = nullptr;
                if (proj_coordoperation_get_grid_used(context_, chosen, i, &shortName, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr) &&
                    shortName != nullptr) {
                    if (!p.operation.grids.empty()) p.operation.grids += ", ";
                    p.operation.grids += shortName;
                }
            }
            p.pj = proj_normalize_for_visualization(context_, chosen);
            proj_destroy(chosen);
            const char* areaName = nullptr;
            if (system.areaNorth != system.areaSouth) {
                p.west = system.areaWest, p.south = system.areaSouth;
                p.east = system.areaEast, p.north = system.areaNorth;
            } else if (!proj_get_area_of_use(context_, crs, &p.west, &p.south, &p.east, &p.north,
                                             &areaName)) {
                p.west = -180, p.south = -90, p.east = 180, p.north = 90;
            }
            double w = 0, s = 0, e = 0, n = 0;
            if (areaName == nullptr) proj_get_area_of_use(context_, crs, &w, &s, &e, &n, &areaName);
            if (areaName != nullptr) p.operation.area = areaName;
        }
        if (chosen == nullptr) p.refusal = Refusal(system, source, crs, factory);
        proj_list_destroy(ops);
        proj_operation_factory_context_destroy(factory);
        proj_destroy(crs);
        proj_destroy(source);
    }

    // Why a system has no operation: PROJ's database is not found (PROJ then knows no EPSG code),
    // the operation Choose would take needs a grid file that is not found, or no operation is
    // accurate enough.
    Message Refusal(const NationalSystem& system, PJ* source, PJ* crs, PJ_OPERATION_FACTORY_CONTEXT* factory)
    {
        if (source == nullptr || crs == nullptr || factory == nullptr) {
            const char* database = proj_context_get_database_path(context_);
            if (database == nullptr || database[0] == '\0') {
                return FormatMessage(MessageId::TransformationUnavailable,
                                     {FixedMessage(system.listText), FixedMessage(ProjDatabaseMissing)});
            }
            return FormatMessage(
                MessageId::TransformationUnavailable,
                {FixedMessage(system.listText),
                 VerbatimMessage(proj_context_errno_string(context_, proj_context_errno(context_)))});
        }
        // The same search again, operations that need a missing grid kept.
        proj_operation_factory_context_set_grid_availability_use(context_, factory,
                                                                 PROJ_GRID_AVAILABILITY_IGNORED);
        PJ_OBJ_LIST* all = proj_create_operations(context_, source, crs, factory);
        std::string missing;
        const int count = all != nullptr ? proj_list_get_count(all) : 0;
        for (int i = 0; i < count && missing.empty(); ++i) {
            PJ* op = proj_list_get(context_, all, i);
            if (op == nullptr) continue;
            const char* name = proj_get_name(op);
            const bool wanted =
                !proj_coordoperation_has_ballpark_transformation(context_, op) &&
                (name == nullptr || std::string(name).find("Ballpark") == std::string::npos) &&
                (proj_get_type(op) == PJ_TYPE_CONVERSION ||
                 proj_coordoperation_get_accuracy(context_, op) >= 0.0) &&
                (system.preferredOperation.empty() ||
                 (name != nullptr && std::string(name).find(system.preferredOperation) != std::string::npos));
            const int grids = wanted ? proj_coordoperation_get_grid_used_count(context_, op) : 0;
            for (int g = 0; g < grids && missing.empty(); ++g) {
                const char* shortName = nullptr;
                int available = 1;
                if (proj_coordoperation_get_grid_used(context_, op, g, &shortName, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, &available) &&
                    !available && shortName != nullptr) {
                    missing = shortName;
                }
            }
            proj_destroy(op);
        }
        proj_list_destroy(all);
        if (!missing.empty()) return MissingGridRefusal(system, missing);
        return FormatMessage(MessageId::NoAccurateTransformation, {FixedMessage(system.listText)});
    }

    // The preferred operation where the system names one and it is available, else PROJ's first
    // instantiable operation that is neither a ballpark nor of unknown accuracy.
    PJ* Choose(const NationalSystem& system, PJ_OBJ_LIST* ops)
    {
        const int count = proj_list_get_count(ops);
        PJ* first = nullptr;
        for (int i = 0; i < count; ++i) {
            PJ* op = proj_list_get(context_, ops, i);
            if (op == nullptr) continue;
            const char* name = proj_get_name(op);
            const std::string text = name != nullptr ? name : "";
            const bool accurate = proj_coordoperation_is_instantiable(context_, op) &&
                                  !proj_coordoperation_has_ballpark_transformation(context_, op) &&
                                  text.find("Ballpark") == std::string::npos &&
                                  (proj_get_type(op) == PJ_TYPE_CONVERSION ||
                                   proj_coordoperation_get_accuracy(context_, op) >= 0.0);
            if (accurate && !system.preferredOperation.empty() &&
                text.find(system.preferredOperation) != std::string::npos) {
                if (first != nullptr) proj_destroy(first);
                return op;
            }
            if (accurate && first == nullptr) {
                first = op;
                if (system.preferredOperation.empty()) return first;
            } else {
                proj_destroy(op);
            }
        }
        return first;
    }

    PJ_CONTEXT* context_ = nullptr;
    std::unordered_map<const NationalSystem*, Prepared> prepared_;
    Prepared bngDirect_;
};

ThreadCache& Cache()
{
    thread_local ThreadCache cache;
    return cache;
}

Message OutsideMessage(const std::string& where, const NationalSystem& system)
{
    return FormatMessage(MessageId::OutsideArea, {VerbatimMessage(where), FixedMessage(system.areaName)});
}

// PROJ's own reason for a point it could not transform ("Point outside of projection domain").
Message ProjFailure(PJ* pj, const std::string& where, const NationalSystem& system)
{
    return FormatMessage(MessageId::TransformationFailed,
                         {VerbatimMessage(where), FixedMessage(system.listText),
                          VerbatimMessage(proj_context_errno_string(Cache().Context(), proj_errno(pj)))});
}

bool Inside(const Prepared& p, double lat, double lon)
{
    return lat >= p.south && lat <= p.north && lon >= p.west && lon <= p.east;
}

// Grid metres to ETRS89 degrees through a prepared operation.
bool FromGridWith(Prepared& p, const NationalSystem& system, const NationalSystem& actual, double easting,
                  double northing, double& lat, double& lon, const NationalOperation*& operation,
                  Message& message)
{
    if (p.pj == nullptr) {
        message = p.refusal;
        return false;
    }
    proj_errno_reset(p.pj);
    PJ_COORD c = proj_trans(p.pj, PJ_INV, proj_coord(easting, northing, 0.0, 0.0));
    // A Helmert step works on the ellipsoidal height, which is 0 on the ETRS89 side going forward
    // but 0 on the grid's datum going back: the two differ by up to about a millimetre (LV95).
    // One correction step makes this the exact inverse of ToNationalGrid, so round trips close.
    const PJ_COORD forward = proj_trans(p.pj, PJ_FWD, proj_coord(c.lp.lam, c.lp.phi, 0.0, 0.0));
    const double de = forward.xy.x - easting;
    const double dn = forward.xy.y - northing;
    if (std::fabs(de) < 1.0 && std::fabs(dn) < 1.0) {
        c = proj_trans(p.pj, PJ_INV, proj_coord(easting - de, northing - dn, 0.0, 0.0));
    }
    if (proj_errno(p.pj) != 0) {
        message = ProjFailure(p.pj, FormatNationalText(actual, easting, northing), system);
        proj_errno_reset(p.pj);
        return false;
    }
    const bool computed = std::isfinite(c.lp.lam) && std::isfinite(c.lp.phi);
    if (!computed || !Inside(p, c.lp.phi, c.lp.lam)) {
        message = OutsideMessage(FormatNationalText(actual, easting, northing), system);
        return false;
    }
    lat = c.lp.phi;
    lon = c.lp.lam;
    operation = &p.operation;
    return true;
}

}  // namespace

const NationalOperation* NationalOperationOf(const NationalSystem& system, Message& message)
{
    const NationalSystem& actual = system.epsg == 0 ? GaussKruegerZoneOf(9.0) : system;
    Prepared& p = Cache().Get(actual);
    if (p.pj == nullptr) {
        message = p.refusal;
        return nullptr;
    }
    return &p.operation;
}

bool ToNationalGrid(const NationalSystem& system, double lat, double lon, NationalCoords& out,
                    Message& message)
{
    const NationalSystem& actual = system.epsg == 0 ? GaussKruegerZoneOf(lon) : system;
    Prepared& p = Cache().Get(actual);
    if (p.pj == nullptr) {
        message = p.refusal;
        return false;
    }
    GeoPoint point;
    point.lat = lat;
    point.lon = lon;
    if (!Inside(p, lat, lon)) {
        message = OutsideMessage(FormatLatDegMin(point) + " " + FormatLonDegMin(point), system);
        return false;
    }
    PJ_COORD c = proj_coord(lon, lat, 0.0, 0.0);
    proj_errno_reset(p.pj);
    c = proj_trans(p.pj, PJ_FWD, c);
    if (proj_errno(p.pj) != 0) {
        message = ProjFailure(p.pj, FormatLatDegMin(point) + " " + FormatLonDegMin(point), system);
        proj_errno_reset(p.pj);
        return false;
    }
    if (!std::isfinite(c.xy.x) || !std::isfinite(c.xy.y)) {
        message = OutsideMessage(FormatLatDegMin(point) + " " + FormatLonDegMin(point), system);
        return false;
    }
    out.system = &actual;
    out.easting = c.xy.x;
    out.northing = c.xy.y;
    out.operation = &p.operation;
    return true;
}

bool FromNationalGrid(const NationalSystem& system, double easting, double northing, double& lat, double& lon,
                      const NationalOperation*& operation, Message& message)
{
    const NationalSystem* actual = system.epsg == 0 ? GaussKruegerZoneOfEasting(easting) : &system;
    if (actual == nullptr) {
        message = FixedMessage("Gauss-Krüger Rechtswerte start with the zone digit 2, 3, 4 or 5");
        return false;
    }
    return FromGridWith(Cache().Get(*actual), system, *actual, easting, northing, lat, lon, operation,
                        message);
}

bool FromBritishGrid(double easting, double northing, double& lat, double& lon, Message& message)
{
    const NationalSystem& bng = *FindNationalSystem("bng");
    const NationalOperation* operation = nullptr;
    return FromGridWith(Cache().BritishGridDirect(bng), bng, bng, easting, northing, lat, lon, operation,
                        message);
}

Message DescribeOperation(const NationalOperation& operation)
{
    std::string text = operation.name;
    if (!operation.grids.empty()) text += " (" + operation.grids + ")";
    if (operation.accuracy < 0.0) return VerbatimMessage(std::move(text));
    std::string metres = FormatFixed(operation.accuracy, 3);
    while (metres.size() > 1 && metres.back() == '0') metres.pop_back();
    if (metres.back() == '.') metres.pop_back();
    return FormatMessage(MessageId::AboutMetres,
                         {VerbatimMessage(std::move(text)), VerbatimMessage(std::move(metres))});
}

}  // namespace norvane
