// Small scenes that exist only in this test program: registered into a Game here, and
// served through a real child process by running this program with --fixture-child
// (see main.cpp), so the protocol is tested on scenes with exactly what each case needs.
//   fixtureKinds  a script with a field of every kind, a button, a pressable trigger,
//                 three siblings named "dot", and a survivor root "Keeper";
//   fixtureOther  one object, to load over fixtureKinds, whose script prints to stdout;
//   fixturePlay   a pulsing tool whose press arms six coverage points, taken back from
//                 the finger after three; covering them all offers a Done button,
//                 whose tap shows "levelUp";
//   fixtureStuck  the same tool, but its points can never be covered;
//   fixtureMarker a pulsing star that shows "levelUp" when tapped;
//   fixtureFaulty faults planted for the scene checker (one of them in the first frame);
//   fixtureFaceCare the face-care set on a level no level plays (face_care_fixture.h);
//   fixtureLeave  a button that quits the game, as the exit dialog does;
//   fixtureBreak  a button whose tap aborts, as a failed assertion does.
#pragma once

#include "engine/scene/scene_registry.h"

namespace test {

void registerFixtureScenes(engine::SceneRegistry& registry);

}  // namespace test
