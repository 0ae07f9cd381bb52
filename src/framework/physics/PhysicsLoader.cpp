/*
 * Turns property lists of body outlines into Box2D fixture definitions kept by name, and creates
 * fixtures from them on request. Reading goes from file to body to fixture to shape, and shape
 * coordinates are divided by the file's pixels-per-metre ratio on the way. A shape that fails its
 * checks comes back null, and one null shape rejects the whole file. The calls that add fixtures
 * look the name up in the same map, so a file has to be loaded before its names are of use.
 */
#include "framework/physics/PhysicsLoader.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Value.h"
#include "toolkit/utils/KSUtils.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

using Shape = std::shared_ptr<const b2Shape>;

// In metres. The physics library aborts on shapes that are too small or too far out for its arithmetic.
constexpr float ThinnestShape = 2 * b2_linearSlop;
constexpr float FarthestPoint = 1000;

Vec2 readPoint(const Value& text)
{
    Vec2 point;
    KSUtils::parsePositionString(text.asText(), point.x, point.y);
    return point;
}

bool isWithinReach(Vec2 point)
{
    // A length that is not a number compares false, and so counts as out of reach.
    return point.length() <= FarthestPoint;
}

/// Whether three of the points make a triangle that is nowhere too thin.
bool spansAnArea(const std::vector<Vec2>& points)
{
    for (const Vec2 a : points) {
        for (const Vec2 b : points) {
            for (const Vec2 c : points) {
                // The cross product is the longest side times the height over it, so this asks
                // whether that height exceeds ThinnestShape. For (0,0), (2,0), (0,1) it sets 2
                // against ThinnestShape times 2.24, a height of about 0.89. All orders of the
                // points are tried, so a clockwise outline passes too, while repeated points give
                // 0 and fail.
                if ((b - a).cross(c - a) >
                    ThinnestShape * std::max({a.distanceTo(b), b.distanceTo(c), c.distanceTo(a)}))
                    return true;
            }
        }
    }
    return false;
}

Shape readPolygon(const Value& texts, float ratio)
{
    std::vector<Vec2> points;
    for (const Value& text : texts)
        points.push_back(readPoint(text) / ratio);
    // The count comes first, which bounds the triple loop in spansAnArea. An empty list passes
    // all_of, but no triangle is found in fewer than three points.
    if (points.size() > b2_maxPolygonVertices || !std::ranges::all_of(points, isWithinReach) || !spansAnArea(points))
        return nullptr;

    std::vector<b2Vec2> corners;
    corners.reserve(points.size());
    for (const Vec2 point : points)
        corners.emplace_back(point.x, point.y);
    auto polygon = std::make_shared<b2PolygonShape>();
    // Set copies the points and builds their convex hull, so their order in the file does not
    // matter.
    polygon->Set(corners.data(), static_cast<int32>(corners.size()));
    return polygon;
}

Shape readCircle(const Value& map, float ratio)
{
    const Vec2 middle = readPoint(map["position"]) / ratio;
    auto circle = std::make_shared<b2CircleShape>();
    circle->m_p.Set(middle.x, middle.y);
    circle->m_radius = map["radius"].asFloat() / ratio;
    // A radius of 48 at a ratio of 32 is 1.5 metres. Zero, negative and not-a-number radii fail
    // these comparisons.
    return circle->m_radius >= ThinnestShape && circle->m_radius <= FarthestPoint && isWithinReach(middle) ? circle
                                                                                                           : nullptr;
}

void setFilter(b2FixtureDef& fixture, int categoryBits, int maskBits, int groupIndex)
{
    // Just the low 16 bits are kept: a mask of -1 becomes 0xFFFF, which matches every category,
    // but 65536 becomes 0.
    fixture.filter.categoryBits = static_cast<uint16>(categoryBits);
    fixture.filter.maskBits = static_cast<uint16>(maskBits);
    fixture.filter.groupIndex = static_cast<int16>(groupIndex);
}

FixtureDef makeFixture(const Value& map, Shape shape)
{
    FixtureDef result{.shape = std::move(shape), .callbackValue = map["userdataCbValue"].asInt()};
    // Taken from the member, as the parameter has been moved from. Copies of the definition share
    // the one shape on the heap, so this pointer stays right in them.
    result.fixture.shape = result.shape.get();
    // Box2D mixes friction as the square root of two fixtures' product, which a single negative
    // value would turn into NaN.
    result.fixture.friction = std::max(map["friction"].asFloat(), 0.0f);
    result.fixture.density = std::max(map["density"].asFloat(), 0.0f);
    result.fixture.restitution = map["restitution"].asFloat();
    result.fixture.isSensor = map["isSensor"].asBool();
    setFilter(result.fixture, map["filter_categoryBits"].asInt(), map["filter_maskBits"].asInt(),
              map["filter_groupIndex"].asInt());
    return result;
}

/// A shape that is not usable leaves its fixture without one.
BodyDef readBody(const Value& map, float ratio)
{
    BodyDef body{.anchorPoint = readPoint(map["anchorpoint"])};
    for (const Value& fixture : map["fixtures"]) {
        const std::string type = fixture["fixture_type"].asText();
        if (type == "CIRCLE") {
            body.fixtures.push_back(makeFixture(fixture, readCircle(fixture["circle"], ratio)));
        } else if (type == "POLYGON") {
            // Box2D polygons are convex, so a dented outline needs several. Each becomes a fixture
            // with the same material, filter and callback value.
            for (const Value& polygon : fixture["polygons"])
                body.fixtures.push_back(makeFixture(fixture, readPolygon(polygon, ratio)));
        }
    }
    return body;
}

}  // namespace

PhysicsLoader* PhysicsLoader::getInstance()
{
    return &immortal<PhysicsLoader>();
}

bool PhysicsLoader::addShapesWithFile(const std::string& file)
{
    const auto root = readPropertyList(file);
    if (!root)
        return false;
    const float ratio = (*root)["metadata"]["ptm_ratio"].asFloat();
    if (ratio <= 0) {
        logError("The body file %s has no ptm_ratio", file.c_str());
        return false;
    }

    // The work is done on a copy, so a bad body halfway through leaves both the map and the ratio
    // as they were.
    auto bodies = m_bodies;
    for (const Value& entry : (*root)["bodies"]) {
        BodyDef body = readBody(entry, ratio);
        if (std::ranges::any_of(body.fixtures, [](const FixtureDef& fixture) { return !fixture.shape; })) {
            logError("The body \"%s\" in %s has a shape that is not usable", entry.key().c_str(), file.c_str());
            return false;
        }
        // One whose fixtures are all of an unknown type leaves an earlier body of its name in place.
        if (!body.fixtures.empty())
            bodies[entry.key()] = std::move(body);
    }
    m_bodies = std::move(bodies);
    m_ptmRatio = ratio;
    return true;
}

void PhysicsLoader::addFixturesToBodyWithFilter(b2Body& body, const std::string& name)
{
    if (const BodyDef* definition = find(name)) {
        // CreateFixture clones the shape, so one definition serves many bodies, which outlast a
        // reset. Box2D does not allow this call during a world step.
        for (const FixtureDef& entry : definition->fixtures)
            body.CreateFixture(&entry.fixture);
    }
}

void PhysicsLoader::addFixturesToBody(b2Body& body, const std::string& name, int categoryBits, int maskBits,
                                      int groupIndex)
{
    // Returning on null keeps an unknown name to one log line, as the call below looks it up
    // again.
    BodyDef* definition = find(name);
    if (!definition)
        return;

    for (FixtureDef& entry : definition->fixtures)
        setFilter(entry.fixture, categoryBits, maskBits, groupIndex);
    addFixturesToBodyWithFilter(body, name);
}

Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name)
{
    const BodyDef* definition = find(name);
    return definition ? definition->anchorPoint : Vec2();
}

// The pointer is good until reset or the next successful load, which replaces the whole map.
BodyDef* PhysicsLoader::find(const std::string& name)
{
    const auto found = m_bodies.find(name);
    if (found != m_bodies.end())
        return &found->second;
    logError("No body \"%s\" has been loaded", name.c_str());
    return nullptr;
}

}  // namespace tavro
