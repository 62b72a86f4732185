// The game's stored types as the .NET binary formatter sees them, for checking our stored texts
// against Mono's formatter. Compiled as Quadview.exe, so that its library name is the one we write.
//   mono Quadview.exe write    prints "kind<TAB>stored text" lines written by the formatter
//   mono Quadview.exe read     loads one stored text from standard input and prints it stored again
//   mono Quadview.exe strings N  prints the stored texts of "", "s", "ss", ... up to N letters, a line each
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class StageInfo {
    public string stageName;
    public bool isCleared;
    public float clearTime;
    public float firstClearTime;
    public int usedItemNum;
    public int totalItemNum;
    public int firstUsedItemNum;
}

[Serializable]
public class StageInfoPackage {
    public List<StageInfo> stageInfoList;
    public string latestUpdateTime;
}

static class Interop {
    // As the game stores a value: the whole working buffer, padding and all.
    static string Store(object value) {
        var buffer = new MemoryStream();
        new BinaryFormatter().Serialize(buffer, value);
        return Convert.ToBase64String(buffer.GetBuffer());
    }

    static object Load(string text) {
        return new BinaryFormatter().Deserialize(new MemoryStream(Convert.FromBase64String(text)));
    }

    static StageInfo Record(string name, bool cleared, float clearTime, float firstClearTime, int used, int total,
                            int firstUsed) {
        return new StageInfo { stageName = name, isCleared = cleared, clearTime = clearTime,
                               firstClearTime = firstClearTime, usedItemNum = used, totalItemNum = total,
                               firstUsedItemNum = firstUsed };
    }

    static void Main(string[] args) {
        if (args.Length == 1 && args[0] == "read") {
            Console.WriteLine(Store(Load(Console.In.ReadToEnd().Trim())));
            return;
        }
        if (args.Length == 2 && args[0] == "strings") {
            for (int length = 0; length <= int.Parse(args[1]); length++) Console.WriteLine(Store(new string('s', length)));
            return;
        }
        var records = new List<StageInfo>();
        records.Add(Record("Stage101", true, 35.25f, 40.5f, 3, 5, 4));
        records.Add(Record(null, false, 0, 0, 0, 0, 0));
        records.Add(Record("스테이지 일", true, 1, 2, 3, 4, 5));
        records.Add(Record(new string('n', 200), false, 0, 0, 0, 0, 0));
        records.Add(Record("Stage102", true, float.NaN, float.NegativeInfinity, int.MinValue, int.MaxValue, -1));
        Console.WriteLine("list\t" + Store(records));
        Console.WriteLine("package\t" + Store(new StageInfoPackage { stageInfoList = records,
                                                                      latestUpdateTime = "12/23/2026 06:15:02" }));
        Console.WriteLine("string\t" + Store("KOR"));
        Console.WriteLine("float\t" + Store(0.75f));

        // Not what the game writes, but what the formatter may: one string object named by two
        // records, and a cleared list that keeps the capacity of its 300 records.
        string shared = "Stage201";
        var twice = new List<StageInfo>();
        twice.Add(Record(shared, true, 1, 1, 1, 1, 1));
        twice.Add(Record(shared, false, 0, 0, 0, 0, 0));
        Console.WriteLine("shared\t" + Store(twice));
        var cleared = new List<StageInfo>();
        for (int i = 0; i < 300; i++) cleared.Add(Record("Stage" + i, false, 0, 0, 0, 0, 0));
        cleared.Clear();
        Console.WriteLine("cleared\t" + Store(cleared));
    }
}
