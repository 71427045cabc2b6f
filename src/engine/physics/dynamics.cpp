/*
 * Lets solid colliders bump by keeping twins of them in a Box2D world. Each `step` copies places
 * and velocities from the scene to the twins, destroys twins that were not needed, runs the
 * simulation and writes the results back to the dynamic bodies. Twins last from step to step, so
 * that Box2D can tell a new bump from a continuing one. Bumps are gathered during the simulation,
 * and their handlers run once the nodes have moved.
 */
#include "engine/physics/dynamics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace nursery {
namespace {

/// Box2D takes no polygon much thinner than this.
constexpr float thinnest = 0.02f;

b2Vec2 toBox(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox(b2Vec2 v) {
    return {v.x, v.y};
}

bool isDynamic(const RigidBody* body) {
    return body && body->type == RigidBody::Type::Dynamic;
}

void addFixture(b2Body& body, Collider& collider, const Shape::Piece& piece) {
    const Affine toWorld = collider.node().toWorld();
    std::vector<b2Vec2> corners;
    // Going through the world brings in the collider's offset from the body and any scale, which a
    // Box2D body does not have. The twin's transform must therefore be set before its fixtures are
    // made.
    for (const Vec2 corner : piece) corners.push_back(body.GetLocalPoint(toBox(toWorld.point(corner))));

    b2Vec2 centre(0, 0);
    for (const b2Vec2& corner : corners) centre += 1 / float(corners.size()) * corner;
    float area = 0, perimeter = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2 next = corners[(i + 1) % corners.size()];
        area += b2Cross(corners[i] - centre, next - centre) / 2;
        perimeter += b2Distance(corners[i], next);
    }
    // For a long strip, twice the area over the perimeter is roughly its width. A strip of 1 by
    // 0.02 gives 0.04 against 0.0408 and is left out; one of 1 by 0.03 passes.
    if (2 * std::abs(area) <= thinnest * perimeter) return;

    b2FixtureDef fixture;
    b2PolygonShape polygon;
    b2CircleShape circle;
    // Only circles have more corners than Box2D takes.
    if (corners.size() > b2_maxPolygonVertices) {
        circle.m_p = centre;
        // The circle gets the same area as the polygon it stands for.
        circle.m_radius = std::sqrt(std::abs(area) / b2_pi);
        fixture.shape = &circle;
    } else {
        polygon.Set(corners.data(), int(corners.size()));
        fixture.shape = &polygon;
    }
    fixture.density = 1;
    fixture.friction = 0.4f;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    body.CreateFixture(&fixture);
}

Collider* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

} // namespace

Dynamics::Dynamics() : world_(toBox(physics::gravity)) {
    world_.SetContactListener(this);
    // A sleeping body is left out of the simulation, but these are steered from the scene at every
    // step.
    world_.SetAllowSleeping(false);
}

void Dynamics::remove(const RigidBody& body) {
    // A twin without its original is no longer found by `mirror`, so the next step that runs
    // destroys it.
    std::erase(bodies_, &body);
    // If it comes back, as from a pool, it starts afresh.
    for (Twin& twin : twins_)
        if (twin.original.get() == &body) twin.original = nullptr;
}

b2Body& Dynamics::mirror(Component& original, b2BodyType type, const std::vector<Ref<Collider>>& solids) {
    auto twin =
        std::find_if(twins_.begin(), twins_.end(), [&](const Twin& t) { return t.original.get() == &original; });
    if (twin == twins_.end()) {
        b2BodyDef definition;
        definition.type = type;
        twin = twins_.insert(twin, {original, world_.CreateBody(&definition)});
    }
    twin->used = true;

    b2Body& body = *twin->body;
    const Affine toWorld = original.node().toWorld();
    body.SetTransform(toBox(toWorld.origin), std::atan2(toWorld.x.y, toWorld.x.x));
    const Vec2 scale(glm::length(toWorld.x), glm::length(toWorld.y));
    // Fixtures are rebuilt only for a real change. New ones start new contacts, so rebuilding at
    // every step would report a resting body as bumping again and again.
    if (solids != twin->solids || glm::distance(scale, twin->scale) > 0.01f) {
        twin->solids = solids;
        twin->scale = scale;
        while (body.GetFixtureList()) body.DestroyFixture(body.GetFixtureList());
        for (const auto& solid : solids)
            for (const auto& piece : solid->shape.pieces) addFixture(body, *solid, piece);
    }
    return body;
}

void Dynamics::BeginContact(b2Contact* contact) {
    const std::pair bump(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
    // Colliders made of several pieces can meet through several fixtures at once; the pair is
    // noted once.
    if (std::find(bumps_.begin(), bumps_.end(), bump) == bumps_.end()) bumps_.push_back(bump);
}

void Dynamics::step(float seconds) {
    // Solids that cannot move do not start the simulation by themselves.
    if (twins_.empty() && std::none_of(bodies_.begin(), bodies_.end(), isDynamic)) return;

    std::vector<std::pair<Collider*, RigidBody*>> solids;
    for (const auto& entry : perRun<Contacts>().entries())
        if (!entry.collider->isTrigger && !entry.isMesh) solids.emplace_back(entry.collider, bodyOf(*entry.collider));
    // A solid without a dynamic body gets a static twin of its own, which others bump into but
    // which is never written back. Solids of a dynamic body are gathered below into that body's
    // one twin.
    for (const auto& [solid, body] : solids)
        if (!isDynamic(body)) mirror(*solid, b2_staticBody, {solid});

    struct Flight {
        RigidBody* body;
        b2Body* twin;
        float angle;
    };
    std::vector<Flight> flights;
    for (RigidBody* body : bodies_) {
        if (!isDynamic(body)) continue;
        std::vector<Ref<Collider>> own;
        for (const auto& [solid, owner] : solids)
            if (owner == body) own.emplace_back(solid);
        b2Body& twin = mirror(*body, b2_dynamicBody, own);
        twin.SetLinearVelocity(toBox(body->velocity));
        twin.SetAngularVelocity(body->angularVelocity * radiansPerDegree);
        twin.SetGravityScale(body->gravityScale);
        flights.push_back({body, &twin, twin.GetAngle()});
    }

    // `mirror` marks each twin it is asked for; the rest belong to what has gone or changed its
    // kind, and must leave before the world steps.
    for (const Twin& twin : twins_)
        if (!twin.used) world_.DestroyBody(twin.body);
    std::erase_if(twins_, [](const Twin& twin) { return !twin.used; });
    for (Twin& twin : twins_) twin.used = false;

    world_.Step(seconds, 8, 3);

    for (const auto& [body, twin, angle] : flights) {
        body->node().setWorldPosition(fromBox(twin->GetPosition()));
        // Only the turn made in this step is added, because the twin's angle comes from the world
        // transform and has lost whole turns. A node at 370 degrees whose twin goes from 10 to 12
        // ends at 372.
        body->node().rotation += (twin->GetAngle() - angle) / radiansPerDegree;
        body->velocity = fromBox(twin->GetLinearVelocity());
        body->angularVelocity = twin->GetAngularVelocity() / radiansPerDegree;
    }
    // Emptying the list first means that each bump is sent once. Box2D locks its world during its
    // callbacks, so handlers have to wait until here.
    for (const auto& bump : std::exchange(bumps_, {})) {
        Collider &a = *bump.first, &b = *bump.second;
        // Checked for each bump, since an earlier handler may have switched either side off.
        if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled()) continue;
        a.node().send([&](Component& component) { component.onCollisionEnter(b); });
        b.node().send([&](Component& component) { component.onCollisionEnter(a); });
    }
}

} // namespace nursery
