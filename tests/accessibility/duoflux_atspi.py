"""Duoflux through AT-SPI: design conditions found by their labels, typed
with blanks around the numbers, the calculate button pressed, the design
read back; then a unit typed into a voltage makes the runtime's error box
speak."""
import sys

from atspi_client import alert_saying, check, find, names, press, run, start, type_into, wait_text

program = sys.argv[1]


def scenario():
    process, app = start(program, "Duoflux")
    try:
        form = find(app, "frame", "Form1")
        fields = names(form, "text")
        for label in ("输入电压最小值V12(V)", "工作频率值f(KHz)", "初级 圈数", "次级Ⅱ 圈数"):
            check(label in fields, f'no field named "{label}" (fields: {fields})')

        type_into(find(form, "text", "输入电压最小值V12(V)"), " 24")
        type_into(find(form, "text", "工作频率值f(KHz)"), "100 ")
        press(find(form, "push button", "计算"))
        wait_text(find(form, "text", "电感量(μH）"), "38")
        wait_text(find(form, "text", "初级 圈数"), "17")
        wait_text(find(form, "text", "次级Ⅱ 圈数"), "7")

        type_into(find(form, "text", "输出电压(V22)V"), "12V")
        press(find(form, "push button", "计算"))
        press(find(alert_saying(app, "类型不匹配"), "push button", "确定"))
    finally:
        process.kill()
        process.wait()


run(scenario)
