/*
 * Gives the physics tests a headless application with an empty scene, short ways to build bodies
 * and a component that logs contacts. A test creates objects with Make, Ball or StaticBox,
 * advances time with Steps and then reads positions or the lines of a ContactLog. Objects can be
 * created only while the application from SetUp and its loaded scene exist.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsHandlers2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace PhysicsTest {

using namespace Engine;

// Frames of exactly one fixed step, in an empty scene.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A frame lasts 0.02 seconds, so a speed of 500 units per second moves a body 10 units per
        // call of Step.
        app = std::make_unique<Application>(ApplicationOptions::Headless(0.02));
        app->Scenes().RegisterScene("Physik", [](Scene&) {});
        app->Scenes().LoadScene("Physik");
    }
    void TearDown() override { app.reset(); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) app->Step();
    }

    // Sets the size before any collider is added; StaticBox relies on this, as its box takes its
    // size from the object's rect.
    static GameObject& Make(const std::string& name, Vec2 position, Vec2 size) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetSizeDelta(size);
        object->transform().SetPosition(Vec3(position.x, position.y, 0.0f));
        return *object;
    }
    static Rigidbody2D& Ball(const std::string& name, Vec2 position, float radius = 25.0f) {
        GameObject& object = Make(name, position, Vec2(2 * radius, 2 * radius));
        object.AddComponent<CircleCollider2D>()->SetRadius(radius);
        return *object.AddComponent<Rigidbody2D>();
    }
    static BoxCollider2D& StaticBox(const std::string& name, Vec2 position, Vec2 size) {
        // Without a Rigidbody2D the collider stays fixed and is not moved by gravity or impacts.
        return *Make(name, position, size).AddComponent<BoxCollider2D>();
    }

    std::unique_ptr<Application> app;
};

// Writes "<kind> <other object>" for every trigger and collision report its object receives.
class ContactLog final : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    std::vector<std::string> lines;
    // Runs on entering a trigger as well as on a collision, and may be left empty.
    std::function<void(Collider2D&)> onEnter;

    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", *c.otherCollider); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", *c.otherCollider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", *c.otherCollider); }

private:
    void Note(const std::string& kind, Collider2D& other) {
        // Written before onEnter runs, because that callback may destroy the other object and its
        // name could then no longer be read.
        lines.push_back(kind + " " + other.gameObject().name());
        if (kind.ends_with("Enter") && onEnter) onEnter(other);
    }
};

}  // namespace PhysicsTest
